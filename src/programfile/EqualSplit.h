#pragma once

#include <cstdint>
#include <span>

namespace programfile {

// Whether the crates of these weights (each at least 1) can be loaded into two holds of
// exactly the same weight: every crate in one hold or the other.
bool hasEqualSplit(std::span<const std::int32_t> weights);

} // namespace programfile

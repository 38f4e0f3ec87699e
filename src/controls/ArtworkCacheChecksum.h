#pragma once

#include <cstdint>
#include <span>

namespace controls {

// A fast 64-bit checksum of the cached pixels (a multiply-rotate hash over four lanes, in
// the manner of xxHash64), so that a file whose pixels were changed or damaged after it was
// written is drawn anew rather than shown. It guards against accidents, not against intent.
[[nodiscard]] std::uint64_t artworkChecksum(std::span<const std::uint8_t> bytes);

} // namespace controls

#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace model {

// A task: the weight each hold must carry and the three quay piles, each listed from its
// bottom brick up. A pile may be empty; the pile lengths add up to BrickCount.
struct TTask {
    std::int32_t SideWeight = 0;
    std::int32_t BrickCount = 0;
    std::array<std::vector<std::int32_t>, 3> Piles;

    friend bool operator==(const TTask&, const TTask&) = default;
};

} // namespace model

#pragma once

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

namespace model {

// A task: the three quay piles, each listed from its bottom brick up. A pile may be empty.
// Every task splits into two groups of equal weight, one for each hold.
struct TTask {
    std::array<std::vector<std::int32_t>, 3> Piles;

    // The weight each hold must carry: half of all the bricks'.
    [[nodiscard]] std::int32_t SideWeight() const {
        std::int32_t total = 0;
        for (const auto& pile : Piles) {
            total = std::accumulate(pile.begin(), pile.end(), total);
        }
        return total / 2;
    }
    [[nodiscard]] std::int32_t BrickCount() const {
        std::size_t count = 0;
        for (const auto& pile : Piles) {
            count += pile.size();
        }
        return static_cast<std::int32_t>(count);
    }

    friend bool operator==(const TTask&, const TTask&) = default;
};

} // namespace model

#include "EqualSplit.h"

#include <numeric>
#include <set>

namespace programfile {

bool hasEqualSplit(std::span<const std::int32_t> weights) {
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    if (total % 2 != 0) {
        return false;
    }
    // Every weight that some of the crates seen so far make together, up to half the total:
    // no more sums than the crates have subsets, nor than the half has values.
    const std::int64_t half = total / 2;
    std::set<std::int64_t> reachable{0};
    for (const std::int32_t weight : weights) {
        const std::set<std::int64_t> before = reachable;
        for (const std::int64_t sum : before) {
            if (sum + weight <= half) {
                reachable.insert(sum + weight);
            }
        }
    }
    return reachable.contains(half);
}

} // namespace programfile

#include "TaskGenerator.h"

#include <algorithm>

namespace rules {

bool TaskGenerator::inDomain(int brickCount, int maxWeight) {
    return brickCount >= kMinCrates && brickCount <= kMaxCrates &&
           minimumTotalWeight(brickCount) <= maxWeight;
}

int TaskGenerator::RandomBetween(int lo, int hi) {
    return lo + random_.below(hi - lo + 1);
}

bool TaskGenerator::GenerateTask(model::TTask& task, int brickCount, int maxWeight) {
    const int N = brickCount;
    int W = maxWeight;
    // Outside the domain the groups cannot be made (the splits would never end) or the
    // bricks would not fit the working list: refuse before drawing anything.
    if (!inDomain(N, W)) {
        return false;
    }
    const int E = minimumTotalWeight(N);
    const int lo = std::max(E, W * 60 / 100);
    if (lo < W) {
        W = lo + random_.below(W - lo);
    }
    S_ = W / 2;
    const int e = RandomBetween(std::max(1, N - S_), std::min(N - 1, S_));
    splitWeight(1, e);
    splitWeight(e + 1, N);

    for (auto& pile : task.Piles) {
        pile.clear();
    }
    for (int k = 1; k <= N; ++k) {
        task.Piles.at(static_cast<std::size_t>(random_.below(3)))
            .push_back(w_.at(static_cast<std::size_t>(k)));
    }
    return true;
}

void TaskGenerator::splitWeight(int first, int last) {
    for (;;) {
        int rest = S_;
        for (int i = first; i <= last - 1; ++i) {
            if (rest <= 0) {
                break;
            }
            const int weight = random_.below(rest) + 1;
            w_.at(static_cast<std::size_t>(i)) = weight;
            rest -= weight;
        }
        if (rest > 0) {
            w_.at(static_cast<std::size_t>(last)) = rest;
            return;
        }
        // The weight ran out before the last brick: start again.
    }
}

} // namespace rules

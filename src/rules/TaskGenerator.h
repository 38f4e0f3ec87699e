#pragma once

#include "Limits.h"
#include "model/RandomSource.h"
#include "model/TTask.h"

#include <array>

namespace rules {

// Makes random tasks that can always be solved: the bricks are first made as two groups
// of equal weight, one for each hold, and only then scattered over the three quay piles.
class TaskGenerator {
public:
    explicit TaskGenerator(model::RandomSource& random) : random_(random) {}

    // Whether `brickCount` bricks with at most `maxWeight` in all can make a task.
    static bool inDomain(int brickCount, int maxWeight);

    // Overwrites `task` with a new one; outside the domain it refuses, leaves the task as it
    // was and returns false.
    bool GenerateTask(model::TTask& task, int brickCount, int maxWeight);

    // A uniform integer from lo to hi, both included.
    int RandomBetween(int lo, int hi);

private:
    // Fills w[first..last] (1-based) with weights of at least 1 adding up to S.
    void splitWeight(int first, int last);

    model::RandomSource& random_;
    int S_ = 0;
    std::array<int, kMaxCrates + 1> w_{}; // w_[1..N]
};

} // namespace rules

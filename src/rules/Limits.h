#pragma once

#include "model/Columns.h"

namespace rules {

// The limits of the game, each written once: the panel, the task generator, program files
// and the crane's move buttons all read them here.

// The steps of "Вправо на N" and "Вліво на N": at most the crane's whole gantry.
inline constexpr int kMinStep = 1;
inline constexpr int kMaxStep = model::kColumnCount;

// The tasks the game can lay out. A pile needs no limit of its own: even all six crates in
// one quay pile stay below the raised hook.
inline constexpr int kMinCrates = 3;
inline constexpr int kMaxCrates = 6;
inline constexpr int kMinCrateWeight = 1;
// No more weight in all than this, so every weight fits on a crate's face.
inline constexpr int kMaxTotalWeight = 100;
// What the parameters panel offers before the pupil changes it.
inline constexpr int kDefaultCrates = 3;
inline constexpr int kDefaultMaxWeight = 20;

// The least total weight `crates` crates can have in a task: the fuller hold takes half the
// crates, rounded up, each weighing at least 1, and the other hold must match it.
constexpr int minimumTotalWeight(int crates) {
    return (crates + 1) / 2 * 2 * kMinCrateWeight;
}

} // namespace rules

#pragma once

namespace programfile {

// The tasks the game can lay out: as many crates as the parameters panel offers, and no
// more weight in all than its largest maximum, so every weight fits on a crate's face.
// A pile needs no limit of its own: even all six crates in one quay pile stay below the
// raised hook, as the task generator may also lay them out.
inline constexpr int kMinCrates = 3;
inline constexpr int kMaxCrates = 6;
inline constexpr int kMinCrateWeight = 1;
inline constexpr int kMaxTotalWeight = 100;

} // namespace programfile

#pragma once

#include <QtGlobal>

namespace programfile {

// Larger files are refused unread: a program of the longest kind takes a tenth of this.
inline constexpr qsizetype kMaxFileBytes = qsizetype{256} * 1024;
// The most commands between "початок" and "кінець".
inline constexpr int kMaxCommands = 1000;
// The steps of "Вправо на N" and "Вліво на N": the crane's columns.
inline constexpr int kMinStep = 1;
inline constexpr int kMaxStep = 14;

// The tasks the game can lay out: as many crates as the parameters panel offers, and no
// more weight in all than its largest maximum, so every weight fits on a crate's face.
// A pile needs no limit of its own: even all six crates in one quay pile stay below the
// raised hook, as the task generator may also lay them out.
inline constexpr int kMinCrates = 3;
inline constexpr int kMaxCrates = 6;
inline constexpr int kMinCrateWeight = 1;
inline constexpr int kMaxTotalWeight = 100;

} // namespace programfile

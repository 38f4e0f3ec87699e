#pragma once

#include "rules/Limits.h"

#include <QtGlobal>

namespace programfile {

// Larger files are refused unread: a program of the longest kind takes a tenth of this.
inline constexpr qsizetype kMaxFileBytes = qsizetype{256} * 1024;
// The most commands between "початок" and "кінець".
inline constexpr int kMaxCommands = 1000;

// A file holds only what the game itself can lay out and run.
using rules::kMaxCrates;
using rules::kMaxStep;
using rules::kMaxTotalWeight;
using rules::kMinCrates;
using rules::kMinCrateWeight;
using rules::kMinStep;

} // namespace programfile

#pragma once

#include "model/CraneSituation.h"

#include <cstdint>

namespace rules {

// Why the crane cannot carry out a command; each has its own message.
enum class Refusal : std::uint8_t { None, Lower, Raise, Grab, Release, Move };

// Whether the crane refuses command `code` with argument `arg` (the columns of a move), and
// why. The fixed lines of a program and unknown codes are never refused.
Refusal refusalOf(const model::CraneSituation& crane, int code, int arg);

} // namespace rules

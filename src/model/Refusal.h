#pragma once

#include <cstdint>

namespace model {

// Why the crane cannot carry out a command; each has its own message.
enum class Refusal : std::uint8_t { None, Lower, Raise, Grab, Release, Move };

// What the crane's commands depend on.
struct CraneSituation {
    int CranePos = 1;
    bool HookLowered = false;
    bool Carrying = false;
    // How many crates stand in the column under the crane.
    int CratesUnderCrane = 0;
};

// Whether the crane refuses command `code` with argument `arg` (the columns of a move), and
// why. The fixed lines of a program and unknown codes are never refused.
Refusal refusalOf(const CraneSituation& crane, int code, int arg);

} // namespace model

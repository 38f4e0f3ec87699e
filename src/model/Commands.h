#pragma once

#include <cstddef>
#include <cstdint>

namespace model {

// The commands of the pupil's programs: six crane commands and the three fixed lines.
enum CommandCode : std::uint8_t {
    cmdDown = 0,
    cmdUp = 1,
    cmdGrab = 2,
    cmdRelease = 3,
    cmdRight = 4,
    cmdLeft = 5,
    cmdHeader = 6,
    cmdBegin = 7,
    cmdEnd = 8,
};

// How many codes there are: every table indexed by command code has this many entries.
constexpr std::size_t kCommandCount = cmdEnd + 1;

// One line of a program: its code and, for the moves, the number of columns.
struct TCommand {
    std::uint8_t Code = 0;
    std::uint8_t Arg = 0;

    friend bool operator==(const TCommand&, const TCommand&) = default;
};

} // namespace model

#pragma once

#include <QString>

namespace programfile {

// Why a program file was not taken.
struct ReadError {
    // The line at fault, counted from 1; 0 when it is the file as a whole.
    int line = 0;
    QString reason;

    // What the balloon shows: the line, then the reason below it.
    [[nodiscard]] QString message() const;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

} // namespace programfile

#pragma once

#include "Limits.h"
#include "ReadError.h"
#include "Vocabulary.h"
#include "model/Commands.h"
#include "model/TTask.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

// A program file is UTF-8 text in the notepad's own words, in any language the game speaks,
// one notepad line per line:
//   Задача: 4 2 | 5 | 2 3        (optional: the task the program was written for)
//   Програма:
//   початок
//       Опустити
//       Вправо на 8
//   кінець
// Reading forgives what a person typing does differently: indentation and blanks, letter
// case, Latin letters that look like Cyrillic ones, CRLF, LF or CR line ends, a byte order
// mark, blank lines, and comment lines, whose first visible characters are "#" or "//".
namespace programfile {

struct ProgramFile {
    // The whole program as the notepad holds it: "Програма:", "початок", the commands in
    // their order, "кінець".
    std::vector<model::TCommand> program;
    // The task the program was written for, when the file names one.
    std::optional<model::TTask> task;

    friend bool operator==(const ProgramFile&, const ProgramFile&) = default;
};

using ReadResult = std::variant<ProgramFile, ReadError>;

// The file's bytes as a program; any fault refuses the whole file, with a message that
// quotes `words`.
ReadResult readProgram(QByteArrayView bytes, const Vocabulary& words = Vocabulary::shown());

} // namespace programfile

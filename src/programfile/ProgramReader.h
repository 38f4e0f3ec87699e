#pragma once

#include "Vocabulary.h"
#include "harbour/TTask.h"
#include "script/Commands.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

// A program file is UTF-8 text in the notepad's own words, one notepad line per line:
//   Задача: 4 2 | 5 | 2 3        (optional: the task the program was written for)
//   Програма:
//   початок
//       Опустити
//       Вправо на 8
//   кінець
// Reading forgives what a person typing does differently: indentation and blanks, letter
// case, CRLF, LF or CR line ends, a byte order mark, blank lines, and comment lines, whose
// first visible characters are "#" or "//".
namespace programfile {

// Larger files are refused unread: a program of the longest kind takes a tenth of this.
inline constexpr qsizetype kMaxFileBytes = qsizetype{256} * 1024;
// The most commands between "початок" and "кінець".
inline constexpr int kMaxCommands = 1000;
// The steps of "Вправо на N" and "Вліво на N": the crane's columns.
inline constexpr int kMinStep = 1;
inline constexpr int kMaxStep = 14;

struct ProgramFile {
    // The whole program as the notepad holds it: "Програма:", "початок", the commands in
    // their order, "кінець".
    std::vector<script::TCommand> program;
    // The task the program was written for, when the file names one.
    std::optional<harbour::TTask> task;

    friend bool operator==(const ProgramFile&, const ProgramFile&) = default;
};

// Why a file was not taken.
struct ReadError {
    // The line at fault, counted from 1; 0 when it is the file as a whole.
    int line = 0;
    QString reason;

    // What the balloon shows: the line, then the reason below it.
    [[nodiscard]] QString message() const;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

using ReadResult = std::variant<ProgramFile, ReadError>;

// The file's bytes as a program; any fault refuses the whole file.
ReadResult readProgram(QByteArrayView bytes, const Vocabulary& words = Vocabulary::standard());

} // namespace programfile

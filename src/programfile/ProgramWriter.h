#pragma once

#include "Vocabulary.h"
#include "model/Commands.h"
#include "model/TTask.h"

#include <QByteArray>
#include <vector>

namespace programfile {

// The text of a program file: the task line, then the notepad's lines in its own words,
// the commands indented by four blanks; UTF-8, every line ending in LF. The program is the
// notepad's whole list, fixed lines included.
QByteArray writeProgram(const std::vector<model::TCommand>& program, const model::TTask& task,
                        const Vocabulary& words = Vocabulary::shown());

} // namespace programfile

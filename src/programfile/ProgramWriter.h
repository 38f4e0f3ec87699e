#pragma once

#include "Vocabulary.h"
#include "harbour/TTask.h"
#include "script/Commands.h"

#include <QByteArray>
#include <vector>

namespace programfile {

// The text of a program file: the task line, then the notepad's lines in its own words,
// the commands indented by four blanks; UTF-8, every line ending in LF. The program is the
// notepad's whole list, fixed lines included.
QByteArray writeProgram(const std::vector<script::TCommand>& program, const harbour::TTask& task,
                        const Vocabulary& words = Vocabulary::standard());

} // namespace programfile

#pragma once

#include "model/Commands.h"

#include <QString>
#include <array>

namespace script {

// The names shown for the command codes: the notepad's lines and the captions of the crane
// buttons; the moves end with a blank before their step. Program files are written in the
// same words, so they are kept once, with the file's vocabulary, in the language shown.
std::array<QString, model::kCommandCount> CommandNames();

} // namespace script

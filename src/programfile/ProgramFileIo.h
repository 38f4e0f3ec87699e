#pragma once

#include "ProgramReader.h"
#include "Vocabulary.h"
#include "model/Commands.h"
#include "model/TTask.h"

#include <QString>
#include <optional>
#include <vector>

namespace programfile {

// Reads the program file at `path`. No more than the largest program file is read, so a
// huge file, or an endless device, is refused without reading it through.
ReadResult loadProgramFile(const QString& path, const Vocabulary& words = Vocabulary::shown());

// Writes the program with its task to `path`; the old file is replaced only by a whole new
// one. Gives the message for the balloon when the file could not be written.
std::optional<QString> saveProgramFile(const QString& path,
                                       const std::vector<model::TCommand>& program,
                                       const model::TTask& task,
                                       const Vocabulary& words = Vocabulary::shown());

} // namespace programfile

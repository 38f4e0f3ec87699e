#pragma once

#include "ProgramReader.h"
#include "Vocabulary.h"
#include "model/Commands.h"
#include "model/TTask.h"

#include <QString>
#include <optional>
#include <vector>

namespace programfile {

// Reads the program file at `path`, following a link the pupil chose. Only a regular file is
// read, opened without waiting, and no more than the largest program file, so a huge file,
// a FIFO or a device is refused without blocking or reading it through.
ReadResult loadProgramFile(const QString& path, const Vocabulary& words = Vocabulary::shown());

// Writes the program with its task to `path`; the old file is replaced only by a whole new
// one with its owner, group and mode, and never when it may not be written. A link the
// pupil chose is followed to its file, a dangling one nowhere. Gives the message for the
// balloon when the file could not be written.
std::optional<QString> saveProgramFile(const QString& path,
                                       const std::vector<model::TCommand>& program,
                                       const model::TTask& task,
                                       const Vocabulary& words = Vocabulary::shown());

} // namespace programfile

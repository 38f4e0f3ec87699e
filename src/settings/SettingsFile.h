#pragma once

#include "model/Commands.h"

#include <QString>
#include <optional>
#include <vector>

namespace settings {

class TfmParams;

// In the working directory, beside the program's other files.
inline QString settingsFileName() {
    return QStringLiteral("Kranvik.ini");
}

// Writes the panel's readings, the script window's visibility and the script. The old file
// is replaced only by a whole new one; a file that cannot be written stays as it was, and so
// does anything but a regular file at the path.
void SaveSettings(const TfmParams& params, bool scriptVisible,
                  const std::vector<model::TCommand>& script,
                  const QString& path = settingsFileName());

// Gives the stored values to the panel's fields as they are read, and returns the script
// window's visibility when the whole file is sound. The stored script is left in the file:
// the game starts with the empty program whatever the file holds. Only a regular file is
// read, in the same few steps however large it is.
[[nodiscard]] std::optional<bool> LoadSettings(TfmParams& params,
                                               const QString& path = settingsFileName());

} // namespace settings

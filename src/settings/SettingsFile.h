#pragma once

#include "script/Commands.h"

#include <QString>
#include <functional>
#include <vector>

namespace settings {

class TfmParams;

// What saving and loading the settings need of the rest of the program.
struct SettingsContext {
    TfmParams& params;
    std::function<bool()> scriptVisible;
    std::function<void(bool visible)> showScript;
    std::function<std::vector<script::TCommand>()> script;
    // Replaces the store with a script of the skeleton's shape, rebuilds the list and
    // selects "початок" for the bare skeleton, else the header.
    std::function<void(const std::vector<script::TCommand>&)> loadScript;
    std::function<void()> resetScript;
};

// In the working directory, beside the program's other files.
inline QString settingsFileName() {
    return QStringLiteral("Kranvik.ini");
}

// Writes the panel's readings, the script window's visibility and the script. The old file
// is replaced only by a whole new one; a file that cannot be written stays as it was.
void SaveSettings(const SettingsContext& context, const QString& path = settingsFileName());

// Gives the stored values to the panel's fields as they are read; the script and the script
// window's visibility only when the whole file is sound, otherwise the script is reset.
void LoadSettings(const SettingsContext& context, const QString& path = settingsFileName());

} // namespace settings

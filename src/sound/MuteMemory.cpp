/*
 * Reads and rewrites the one-setting file that keeps the mute switch between runs. muted() answers
 * false whenever the file cannot be opened, is too large or has no matching line; remember()
 * writes the whole content anew and carries over nothing else that was in it.
 */
#include "MuteMemory.h"

#include "files/GameFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sound {

namespace {
const QByteArray kGroup = "[sound]";
const QByteArray kKey = "muted";
} // namespace

QString MuteMemory::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kranvik/sound.ini");
}

bool MuteMemory::muted() const {
    const std::unique_ptr<QFile> file = files::openGameFile(path_);
    if (!file) {
        return false;
    }
    // One byte beyond the limit tells a file of exactly 4096 bytes, which is accepted, from a
    // longer one.
    const QByteArray bytes = file->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        return false;
    }
    bool inGroup = false;
    // The first "muted" line inside [sound] decides.
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == kGroup;
        } else if (const qsizetype equals = trimmed.indexOf('=');
                   inGroup && equals > 0 && trimmed.first(equals).trimmed() == kKey) {
            // As a teacher may write it by hand: "muted = true".
            return trimmed.sliced(equals + 1).trimmed().toLower() == "true";
        }
    }
    return false;
}

void MuteMemory::remember(bool muted) const {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    files::GameFileReplacement file(path_);
    file.write(kGroup + '\n' + kKey + '=' + (muted ? "true" : "false") + '\n');
    file.commit();
}

} // namespace sound

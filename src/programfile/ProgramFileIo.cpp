#include "ProgramFileIo.h"

#include "ProgramWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace programfile {

ReadResult loadProgramFile(const QString& path, const Vocabulary& words) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return ReadError{0, QStringLiteral("Файл не знайдено.")};
    }
    QFile file(path);
    // Only a plain file: a pipe could hold the game waiting for ever.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        return ReadError{0, QStringLiteral("Не вдалося\rпрочитати файл.")};
    }
    // One byte more than allowed tells a huge file apart.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return ReadError{0, QStringLiteral("Не вдалося\rпрочитати файл.")};
    }
    return readProgram(bytes, words);
}

std::optional<QString> saveProgramFile(const QString& path,
                                       const std::vector<model::TCommand>& program,
                                       const model::TTask& task, const Vocabulary& words) {
    const QByteArray bytes = writeProgram(program, task, words);
    // The new file is written beside the old one and takes its place only when complete.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    // A short final flush (a full disk) is not remembered by the commit, so it is checked here.
    written = written && file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        file.cancelWriting();
    }
    if (!file.commit() || !written) {
        return QStringLiteral("Не вдалося\rзберегти програму.");
    }
    return std::nullopt;
}

} // namespace programfile

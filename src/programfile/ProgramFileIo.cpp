#include "ProgramFileIo.h"

#include "ProgramWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace programfile {

ReadResult loadProgramFile(const QString& path, const Vocabulary& words) {
    const QFileInfo info(path);
    if (!info.exists()) {
        //: Balloon: a program file could not be read or written.
        return ReadError{0, QCoreApplication::translate("ProgramFile", "Файл не знайдено.")};
    }
    QFile file(path);
    // Only a plain file: a pipe could hold the game waiting for ever.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        //: Balloon: a program file could not be read or written.
        return ReadError{0,
                         QCoreApplication::translate("ProgramFile", "Не вдалося\rпрочитати файл.")};
    }
    // One byte more than allowed tells a huge file apart.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        //: Balloon: a program file could not be read or written.
        return ReadError{0,
                         QCoreApplication::translate("ProgramFile", "Не вдалося\rпрочитати файл.")};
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
        //: Balloon: a program file could not be read or written.
        return QCoreApplication::translate("ProgramFile", "Не вдалося\rзберегти програму.");
    }
    return std::nullopt;
}

} // namespace programfile

#include "ProgramFileIo.h"

#include "ProgramWriter.h"
#include "files/GameFile.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace programfile {

ReadResult loadProgramFile(const QString& path, const Vocabulary& words) {
    if (!QFileInfo::exists(path)) {
        //: Balloon: a program file could not be read or written.
        return ReadError{0, QCoreApplication::translate("ProgramFile", "Файл не знайдено.")};
    }
    // Only a plain file, opened without waiting: a pipe could hold the game for ever.
    const std::unique_ptr<QFile> file = files::openGameFile(path, files::Links::Followed);
    // One byte more than allowed tells a huge file apart.
    const QByteArray bytes = file ? file->read(kMaxFileBytes + 1) : QByteArray();
    if (!file || file->error() != QFileDevice::NoError) {
        //: Balloon: a program file could not be read or written.
        return ReadError{0,
                         QCoreApplication::translate("ProgramFile", "Не вдалося\rпрочитати файл.")};
    }
    return readProgram(bytes, words);
}

std::optional<QString> saveProgramFile(const QString& path,
                                       const std::vector<model::TCommand>& program,
                                       const model::TTask& task, const Vocabulary& words) {
    // The new file is written beside the old one and takes its place only when complete,
    // with the old one's owner, group and mode.
    files::GameFileReplacement file(path, files::Links::Followed);
    if (file.isReadOnly()) {
        //: Balloon: the chosen file may not be changed, so the program was not saved.
        return QCoreApplication::translate("ProgramFile",
                                           "Цей файл захищено\rвід змін. Програму\rне збережено.");
    }
    file.write(writeProgram(program, task, words));
    if (!file.commit()) {
        //: Balloon: a program file could not be read or written.
        return QCoreApplication::translate("ProgramFile", "Не вдалося\rзберегти програму.");
    }
    return std::nullopt;
}

} // namespace programfile

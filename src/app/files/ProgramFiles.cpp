#include "ProgramFiles.h"

#include "app/course/Game.h"
#include "app/input/InputGate.h"
#include "app/presentation/Balloon.h"
#include "app/presentation/ControlPanel.h"
#include "app/presentation/Texts.h"
#include "programfile/ProgramFileIo.h"
#include "programfile/Quoted.h"
#include "script/TfmScript.h"

#include <QFileInfo>

namespace app {

namespace {

// The characters of a file's name the balloon has room for, on a line of its own.
constexpr qsizetype kNameShown = 24;

} // namespace

ProgramFiles::ProgramFiles(const Parts& parts, std::unique_ptr<FileChooser> chooser)
    : p_(parts), chooser_(std::move(chooser)) {}

void ProgramFiles::save() {
    if (!p_.gate.isOpen()) {
        return;
    }
    const QString path = chooser_->fileToSave(&p_.dialogParent);
    if (path.isEmpty()) {
        return;
    }
    const std::optional<QString> failure =
        programfile::saveProgramFile(path, p_.fmScript.store().entries(), p_.game.CurrentTask);
    p_.balloon.ShowBalloon(failure ? *failure
                                   : texts::programSaved(programfile::quotedFileName(
                                         QFileInfo(path).fileName(), kNameShown)),
                           true);
}

void ProgramFiles::open() {
    if (!p_.gate.isOpen()) {
        return;
    }
    const QString path = chooser_->fileToOpen(&p_.dialogParent);
    if (!path.isEmpty()) {
        openFile(path);
    }
}

void ProgramFiles::openFile(const QString& path) {
    if (!p_.gate.isOpen()) {
        return;
    }
    programfile::ReadResult read = programfile::loadProgramFile(path);
    if (const auto* error = std::get_if<programfile::ReadError>(&read)) {
        p_.balloon.ShowBalloon(error->message(), true);
        return;
    }
    auto& file = std::get<programfile::ProgramFile>(read);
    p_.controlPanel.ShowScript(true);
    p_.fmScript.store().openProgram(std::move(file.program));
    // The task is laid out as a new one is, so that a restart brings it back.
    if (file.task) {
        p_.game.startTask(*file.task);
    }
    p_.controlPanel.UpdateControls();
}

} // namespace app

#pragma once

#include "FileChooser.h"

#include <QString>
#include <memory>

class QWidget;

namespace script {
class TfmScript;
}

namespace app {

class Balloon;
class ControlPanel;
class Game;
class InputGate;

// The pupil's program kept in a file: saved with the task it was written for, and opened
// again in place of the program on the notepad, bringing its task along. Nothing happens
// while the gate is shut: during an action, a run or a message that waits.
class ProgramFiles {
public:
    struct Parts {
        const InputGate& gate;
        QWidget& dialogParent;
        script::TfmScript& fmScript;
        ControlPanel& controlPanel;
        Game& game;
        Balloon& balloon;
    };
    ProgramFiles(const Parts& parts, std::unique_ptr<FileChooser> chooser);

    // Asks for a file and writes the program and the current task to it.
    void save();
    // Asks for a file and opens it.
    void open();
    // Opens the program file at `path`: from the command line, a drop, or the dialog.
    void openFile(const QString& path);

    // Tests answer the dialogs themselves.
    void setChooser(std::unique_ptr<FileChooser> chooser) { chooser_ = std::move(chooser); }

private:
    Parts p_;
    std::unique_ptr<FileChooser> chooser_;
};

} // namespace app

#pragma once

#include "FolderMemory.h"
#include "programfile/ReadyTasks.h"

#include <QString>
#include <QTemporaryDir>

class QFileDialog;
class QWidget;

namespace app {

// Asks the pupil which file to save a program to, or to open one from. Tests answer in
// place of the system's dialog.
class FileChooser {
public:
    FileChooser() = default;
    virtual ~FileChooser() = default;
    Q_DISABLE_COPY_MOVE(FileChooser)

    // The file to write, or empty when the pupil changed their mind.
    virtual QString fileToSave(QWidget* parent) = 0;
    // The file to read, or empty when the pupil changed their mind.
    virtual QString fileToOpen(QWidget* parent) = 0;
};

// The system's file dialog, opening in the folder used last (the documents folder the first
// time, or home when there is none), which a small configuration file of its own keeps
// between runs. The open dialog offers the ready tasks in its sidebar, and opens among them
// while no folder is remembered. The dialog's own state (its sidebar, history and view)
// lives only as long as the game, in a private folder: the file Qt keeps it in elsewhere is
// one the game could not open safely.
class DialogFileChooser final : public FileChooser {
public:
    // `memoryPath`: the configuration file; the user's configuration folder when empty.
    // `tasksFolder`: the ready tasks; none when empty.
    explicit DialogFileChooser(QString memoryPath = {},
                               QString tasksFolder = programfile::readyTasksFolder());

    QString fileToSave(QWidget* parent) override;
    QString fileToOpen(QWidget* parent) override;

    // The folder the next save dialog opens in.
    [[nodiscard]] QString lastFolder() const;
    // The folder the next open dialog opens in.
    [[nodiscard]] QString folderToOpen() const;
    // Remembers the folder of the file chosen, unless it is the ready tasks': they cannot
    // be saved over, and the sidebar brings them back.
    void rememberFolderOf(const QString& file) const;

private:
    // Points the dialog's own state at the private folder, before a dialog is made.
    void keepDialogStatePrivate() const;
    // The ready tasks in the dialog's sidebar, or not; Qt carries the sidebar from one
    // dialog to the next.
    void offerTasks(QFileDialog& dialog, bool offered) const;
    // Shows the dialog; the file chosen, whose folder is remembered, or empty.
    QString choose(QFileDialog& dialog) const;

    FolderMemory memory_;
    QString tasks_;
    QTemporaryDir dialogState_;
};

} // namespace app

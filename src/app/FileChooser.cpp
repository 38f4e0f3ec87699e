/*
 * Asks for a file with a modal dialog that opens in the folder used last. Saving and opening each
 * prepare their own dialog and hand it to choose(), which runs it and stores the folder of the
 * accepted file. That folder lives in an INI file opened afresh for each read and write, so no
 * copy is kept in the object.
 */
#include "FileChooser.h"

#include "Texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace app {

namespace {

const QString kFolderKey = QStringLiteral("files/lastFolder");

QString standardMemoryPath() {
    // The generic location carries no application name, so the path adds a folder of its own.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kranvik/folders.ini");
}

} // namespace

DialogFileChooser::DialogFileChooser(QString memoryPath)
    : memoryPath_(memoryPath.isEmpty() ? standardMemoryPath() : std::move(memoryPath)) {}

QString DialogFileChooser::lastFolder() const {
    const QSettings memory(memoryPath_, QSettings::IniFormat);
    QString folder = memory.value(kFolderKey).toString();
    // The stored folder may have been removed or renamed since, so it is used only while it is
    // still a directory.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    // A home without a documents folder opens the dialog at home.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void DialogFileChooser::rememberFolderOf(const QString& file) const {
    QSettings memory(memoryPath_, QSettings::IniFormat);
    // Only the folder is kept: /home/pupil/a.kranvik is remembered as /home/pupil.
    memory.setValue(kFolderKey, QFileInfo(file).absolutePath());
}

QString DialogFileChooser::fileToSave(QWidget* parent) {
    QFileDialog dialog(parent, texts::saveDialogTitle(), lastFolder(), texts::programFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets this one, so "crane" comes back as "crane.kranvik".
    dialog.setDefaultSuffix(QStringLiteral("kranvik"));
    dialog.selectFile(texts::suggestedFileName());
    return choose(dialog);
}

QString DialogFileChooser::fileToOpen(QWidget* parent) {
    QFileDialog dialog(parent, texts::openDialogTitle(), lastFolder(), texts::programFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return choose(dialog);
}

QString DialogFileChooser::choose(QFileDialog& dialog) const {
    // A cancelled dialog gives an empty name and leaves the remembered folder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString file = dialog.selectedFiles().constFirst();
    rememberFolderOf(file);
    return file;
}

} // namespace app

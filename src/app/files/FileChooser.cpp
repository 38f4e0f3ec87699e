#include "FileChooser.h"

#include "app/presentation/Texts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace app {

namespace {

QString standardMemoryPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kranvik/folders.ini");
}

} // namespace

DialogFileChooser::DialogFileChooser(QString memoryPath, QString tasksFolder)
    : memory_(memoryPath.isEmpty() ? standardMemoryPath() : std::move(memoryPath)),
      tasks_(std::move(tasksFolder)) {}

QString DialogFileChooser::lastFolder() const {
    QString folder = memory_.folder();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        return folder;
    }
    // A home without a documents folder opens the dialog at home.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString DialogFileChooser::folderToOpen() const {
    const QString folder = memory_.folder();
    const bool remembered = !folder.isEmpty() && QFileInfo(folder).isDir();
    return remembered || tasks_.isEmpty() ? lastFolder() : tasks_;
}

void DialogFileChooser::rememberFolderOf(const QString& file) const {
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (tasks_.isEmpty() || folder.canonicalFilePath() != QFileInfo(tasks_).canonicalFilePath()) {
        memory_.remember(folder.absoluteFilePath());
    }
}

void DialogFileChooser::offerTasks(QFileDialog& dialog, bool offered) const {
    if (tasks_.isEmpty()) {
        return;
    }
    const QUrl tasks = QUrl::fromLocalFile(tasks_);
    QList<QUrl> places = dialog.sidebarUrls();
    places.removeAll(tasks);
    if (offered) {
        places.append(tasks);
    }
    dialog.setSidebarUrls(places);
}

void DialogFileChooser::keepDialogStatePrivate() const {
    // Qt's widget-based dialog reads its state when it is made and writes it when it goes,
    // through the user's QtProject settings; both formats name the same file.
    // Without a private folder the state goes nowhere: no folder can stand under /dev/null.
    const QString folder =
        dialogState_.isValid() ? dialogState_.path() : QStringLiteral("/dev/null/kranvik");
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, folder);
    }
}

QString DialogFileChooser::fileToSave(QWidget* parent) {
    keepDialogStatePrivate();
    QFileDialog dialog(parent, texts::saveDialogTitle(), lastFolder(), texts::programFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kranvik"));
    dialog.selectFile(texts::suggestedFileName());
    offerTasks(dialog, false);
    return choose(dialog);
}

QString DialogFileChooser::fileToOpen(QWidget* parent) {
    keepDialogStatePrivate();
    QFileDialog dialog(parent, texts::openDialogTitle(), folderToOpen(), texts::programFilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    offerTasks(dialog, true);
    return choose(dialog);
}

QString DialogFileChooser::choose(QFileDialog& dialog) const {
    const int answer = dialog.exec();
    // Without a window manager nobody gives the keys back to the game.
    if (QWidget* parent = dialog.parentWidget()) {
        parent->window()->activateWindow();
    }
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString file = dialog.selectedFiles().constFirst();
    rememberFolderOf(file);
    return file;
}

} // namespace app

#include "ReadyTasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace programfile {

namespace {

// The folder's name in the source language, translated where it is looked for.
//: The folder of ready tasks installed with the game, as the file dialog shows it. A
//: language has tasks of its own where tasks/ holds a folder of this name (see the README);
//: without one it is offered the Ukrainian tasks.
const char* const kFolderName = QT_TRANSLATE_NOOP("ProgramFile", "Задачі");

QString folderNamed(const QString& tasks, const QString& name) {
    const QString folder = QDir(tasks).filePath(name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace

QString installedTasks() {
    // KRANVIK_TASKS_FROM_BINARY is the way from the installed program's folder to the tasks.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QStringLiteral(KRANVIK_TASKS_FROM_BINARY));
}

QString readyTasksFolder(const QString& tasks) {
    const QString spoken = QCoreApplication::translate("ProgramFile", kFolderName);
    const QString own = folderNamed(tasks, spoken);
    return own.isEmpty() ? folderNamed(tasks, QString::fromUtf8(kFolderName)) : own;
}

} // namespace programfile

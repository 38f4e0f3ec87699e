#pragma once

#include <QString>

// What the game's own parts say to the pupil, in one place to be translated.
namespace app::texts {

inline QString applicationTitle() {
    return QStringLiteral("Мудрограй - Виконавець \"Кранвік\"");
}
// Balloon messages; "\r" breaks the balloon's line.
inline QString notAllLoadedYet() {
    return QStringLiteral("Не всі вантажі завантажено!");
}
inline QString notAllLoadedAtTheEnd() {
    return QStringLiteral("Не всі вантажі завантажено.");
}
inline QString emptyProgram() {
    return QStringLiteral("Програма не містить\rжодної команди!");
}
inline QString programFaulted() {
    return QStringLiteral("Програма містить логічні помилки!");
}
// The note shown while the crane buttons record program lines.
inline QString recordingMode() {
    return QStringLiteral("Режим запису програми . . .");
}
// The mode button's captions: after a faulty run, in direct control, while recording.
inline QString fixProgram() {
    return QStringLiteral("Виправити програму");
}
inline QString recordProgram() {
    return QStringLiteral("Записувати програму");
}
inline QString stopRecording() {
    return QStringLiteral("Припинити записувати");
}
// The run button's captions: ready, running, and while a run winds down.
inline QString runProgram() {
    return QStringLiteral("Виконати програму");
}
inline QString stopRun() {
    return QStringLiteral("Припинити виконання");
}
inline QString runStopping() {
    return QStringLiteral("Завершується виконання...");
}

// Program files: the dialogs, and what the balloon says of a save.
inline QString saveDialogTitle() {
    return QStringLiteral("Збережи програму");
}
inline QString openDialogTitle() {
    return QStringLiteral("Відкрий програму");
}
inline QString programFilter() {
    return QStringLiteral("Програми Кранвіка (*.kranvik);;Текстові файли (*.txt);;Усі файли (*)");
}
inline QString fileArgument() {
    return QStringLiteral("Файл програми, який відкрити");
}
inline QString suggestedFileName() {
    return QStringLiteral("програма.kranvik");
}
// `quotedName`: the file's name in quotes, short enough for the balloon.
inline QString programSaved(const QString& quotedName) {
    return QStringLiteral("Програму збережено у файлі\r%1.").arg(quotedName);
}

} // namespace app::texts

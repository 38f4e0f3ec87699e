#pragma once

#include <QCoreApplication>
#include <QString>

// What the game's own parts say to the pupil, in one place to be translated. A balloon
// message breaks its line at "\r"; a translation keeps the breaks where they are.
namespace app::texts {

inline QString applicationTitle() {
    //: The main window's title and the first line of --help.
    return QCoreApplication::translate("Game", "Мудрограй - Виконавець \"Кранвік\"");
}
// The game's entry in desktop menus and software centres: data/ writes these, with their
// translations, into the desktop entry and the metadata, and --help shows the comment.
inline QString applicationName() {
    //: The game's name in menus.
    return QCoreApplication::translate("Game", "Кранвік");
}
inline QString genericName() {
    //: What the game is, beside its name in menus.
    return QCoreApplication::translate("Game", "Навчальна гра з програмування");
}
inline QString applicationComment() {
    //: The menu entry's tooltip and the first lines of --help.
    return QCoreApplication::translate(
        "Game", "Гра, що вчить дітей програмувати: портовий кран вантажить корабель");
}
inline QString applicationSummary() {
    //: One line under the game's name in software centres.
    return QCoreApplication::translate("Game", "Гра, що вчить дітей програмувати");
}
inline QString playInEnglish() {
    //: The menu entry's second choice, which starts the game in English (--lang en).
    return QCoreApplication::translate("Game", "Грати англійською");
}

// Balloon messages: three lines of about 30 letters at most.
inline QString notAllLoadedYet() {
    //: Balloon: the ship was sent off before every crate was aboard.
    return QCoreApplication::translate("Game", "Не всі вантажі завантажено!");
}
inline QString notAllLoadedAtTheEnd() {
    //: Balloon: a program ended with crates still on the quay.
    return QCoreApplication::translate("Game", "Не всі вантажі завантажено.");
}
inline QString emptyProgram() {
    //: Balloon, two lines.
    return QCoreApplication::translate("Game", "Програма не містить\rжодної команди!");
}
inline QString programFaulted() {
    //: Balloon at the end of a run in which the crane could not carry out a command (the run
    //: went on after it).
    return QCoreApplication::translate("Game", "Програма містить логічні помилки!");
}
// The note shown while the crane buttons record program lines.
inline QString recordingMode() {
    //: Balloon, shown while the crane buttons record program lines.
    return QCoreApplication::translate("Game", "Режим запису програми . . .");
}
// The mode button's captions: after a faulty run, in direct control, while recording.
inline QString fixProgram() {
    //: Button of 169 px, bold, after a faulty run.
    return QCoreApplication::translate("Game", "Виправити програму");
}
inline QString recordProgram() {
    //: Button of 169 px: the crane buttons start writing program lines.
    return QCoreApplication::translate("Game", "Записувати програму");
}
inline QString stopRecording() {
    //: Button of 169 px: the crane buttons drive the crane again.
    return QCoreApplication::translate("Game", "Припинити записувати");
}
// The run button's captions: ready, running, and while a run winds down.
inline QString runProgram() {
    //: Button of 169 px, bold.
    return QCoreApplication::translate("Game", "Виконати програму");
}
inline QString stopRun() {
    //: Button of 169 px, bold, while a program runs.
    return QCoreApplication::translate("Game", "Припинити виконання");
}
inline QString runStopping() {
    //: Button of 169 px, bold, while a stopped run finishes its step.
    return QCoreApplication::translate("Game", "Завершується виконання...");
}

// Program files: the dialogs, and what the balloon says of a save.
inline QString saveDialogTitle() {
    return QCoreApplication::translate("Game", "Збережи програму");
}
inline QString openDialogTitle() {
    return QCoreApplication::translate("Game", "Відкрий програму");
}
inline QString programFilter() {
    //: The file dialogs' filters; keep the patterns in brackets and the ";;" between them.
    return QCoreApplication::translate(
        "Game", "Програми Кранвіка (*.kranvik);;Текстові файли (*.txt);;Усі файли (*)");
}
inline QString fileArgument() {
    //: --help: the argument naming a program file.
    return QCoreApplication::translate("Game", "Файл програми, який відкрити");
}
inline QString languageOption() {
    //: --help: the option choosing the language, e.g. "--lang en".
    return QCoreApplication::translate("Game", "Мова гри: %1");
}
inline QString muteOption() {
    //: --help: the option that starts the game without sound.
    return QCoreApplication::translate("Game", "Грати без звуку.");
}
// The sound switch beside the close button: its hint and name say what a click does.
inline QString muteSound() {
    //: Tooltip and screen reader name of the speaker beside the close button, sound on.
    return QCoreApplication::translate("Game", "Вимкнути звук");
}
inline QString unmuteSound() {
    //: Tooltip and screen reader name of the speaker beside the close button, muted.
    return QCoreApplication::translate("Game", "Увімкнути звук");
}
inline QString soundSwitchDescription() {
    //: Screen reader: what the speaker beside the close button does; M is the key.
    return QCoreApplication::translate("Game", "Вмикає і вимикає звуки гри (клавіша M)");
}
inline QString fileArgumentName() {
    //: --help: the name of the argument naming a program file, one word.
    return QCoreApplication::translate("Game", "файл");
}
inline QString languageValueName() {
    //: --help: the name of --lang's value, one word: "--lang <language>".
    return QCoreApplication::translate("Game", "мова");
}
inline QString helpOption() {
    //: --help: the option that prints this help.
    return QCoreApplication::translate("Game", "Показати цю довідку.");
}
inline QString versionOption() {
    //: --help: the option that prints the game's version.
    return QCoreApplication::translate("Game", "Показати версію гри.");
}
inline QString unknownOption() {
    //: Printed for an option the game does not know; %1 is it, as typed.
    return QCoreApplication::translate("Game", "Гра не знає параметра «%1».");
}
inline QString badArguments() {
    //: Printed when an option lacks its value or has one it does not take.
    return QCoreApplication::translate("Game", "Параметри гри написано з помилкою.");
}
inline QString seeHelp() {
    //: Printed after a fault in the options; keep the command as it is.
    return QCoreApplication::translate("Game", "Усі параметри: kranvik --help");
}
inline QString unknownLanguage() {
    //: Printed when --lang names a language the game does not speak; %1 is it, %2 the list.
    return QCoreApplication::translate("Game", "Гра не знає мови «%1». Мови гри: %2.");
}
inline QString suggestedFileName() {
    //: The name the save dialog suggests; keep ".kranvik".
    return QCoreApplication::translate("Game", "програма.kranvik");
}
// `quotedName`: the file's name in quotes, short enough for the balloon.
inline QString programSaved(const QString& quotedName) {
    //: Balloon; %1 is the file's name in quotes, on a line of its own.
    return QCoreApplication::translate("Game", "Програму збережено у файлі\r%1.").arg(quotedName);
}

} // namespace app::texts

#pragma once

#include <QCoreApplication>
#include <QString>

// What the notepad says to the pupil, in one place to be translated. The command words
// and the fixed lines are the language's own, kept with its command codes.
namespace script::texts {

inline QString notepad() {
    //: The notepad window's title.
    return QCoreApplication::translate("Notepad", "Програма");
}
inline QString lines() {
    //: Screen reader: the list of program lines.
    return QCoreApplication::translate("Notepad", "Рядки програми");
}
inline QString linesHint() {
    //: Screen reader: what the list of lines does.
    return QCoreApplication::translate("Notepad", "Нова команда записується після вибраного рядка");
}
inline QString deleteLine() {
    //: Tooltip of the notepad's button that deletes the selected line.
    return QCoreApplication::translate("Notepad", "Зітри команду");
}
inline QString deleteLineHint() {
    return QCoreApplication::translate("Notepad", "Стирає вибраний рядок програми");
}
inline QString hideNotepad() {
    //: Tooltip of the notepad's button that hides it.
    return QCoreApplication::translate("Notepad", "Сховати програму");
}
inline QString hideNotepadHint() {
    return QCoreApplication::translate("Notepad", "Ховає записник з програмою");
}
inline QString clearScript() {
    //: Tooltip of the notepad's button that clears the program.
    return QCoreApplication::translate("Notepad", "Пиши нову програму");
}
inline QString clearScriptHint() {
    return QCoreApplication::translate("Notepad", "Стирає всю програму, щоб записати нову");
}
inline QString saveScript() {
    //: Tooltip of the notepad's save button, and the save dialog's title.
    return QCoreApplication::translate("Notepad", "Збережи програму");
}
inline QString saveScriptHint() {
    return QCoreApplication::translate("Notepad", "Зберігає програму разом із задачею у файл");
}
inline QString openScript() {
    //: Tooltip of the notepad's open button, and the open dialog's title.
    return QCoreApplication::translate("Notepad", "Відкрий програму");
}
inline QString openScriptHint() {
    return QCoreApplication::translate("Notepad",
                                       "Відкриває програму з файлу, а з нею і її задачу");
}

} // namespace script::texts

#pragma once

#include <QString>

// What the notepad says to the pupil, in one place to be translated. The command words
// and the fixed lines are the language's own, kept with its command codes.
namespace script::texts {

inline QString notepad() {
    return QStringLiteral("Програма");
}
inline QString lines() {
    return QStringLiteral("Рядки програми");
}
inline QString linesHint() {
    return QStringLiteral("Нова команда записується після вибраного рядка");
}
inline QString deleteLine() {
    return QStringLiteral("Зітри команду");
}
inline QString deleteLineHint() {
    return QStringLiteral("Стирає вибраний рядок програми");
}
inline QString hideNotepad() {
    return QStringLiteral("Сховати програму");
}
inline QString hideNotepadHint() {
    return QStringLiteral("Ховає записник з програмою");
}
inline QString clearScript() {
    return QStringLiteral("Пиши нову програму");
}
inline QString clearScriptHint() {
    return QStringLiteral("Стирає всю програму, щоб записати нову");
}
inline QString saveScript() {
    return QStringLiteral("Збережи програму");
}
inline QString saveScriptHint() {
    return QStringLiteral("Зберігає програму разом із задачею у файл");
}
inline QString openScript() {
    return QStringLiteral("Відкрий програму");
}
inline QString openScriptHint() {
    return QStringLiteral("Відкриває програму з файлу, а з нею і її задачу");
}

} // namespace script::texts

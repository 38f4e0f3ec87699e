#pragma once

#include <QString>

// What the parameters panel says to the pupil, in one place to be translated.
namespace settings::texts {

inline QString taskBox() {
    return QStringLiteral("  Параметри задачі  ");
}
inline QString brickCount() {
    return QStringLiteral("Кількість вантажів");
}
inline QString brickCountHint() {
    return QStringLiteral("Скільки вантажів у задачі, від 3 до 6");
}
// The label breaks the line; a screen reader reads it without the break.
inline QString maxWeightLabel() {
    return QStringLiteral("Максимальна сумарна \nвага вантажів");
}
inline QString maxWeight() {
    return QStringLiteral("Максимальна сумарна вага вантажів");
}
inline QString maxWeightHint() {
    return QStringLiteral("Найбільша можлива вага всіх вантажів задачі разом");
}
inline QString speedBox() {
    return QStringLiteral("  Швидкість  ");
}
inline QString speed() {
    return QStringLiteral("Швидкість");
}
inline QString speedHint() {
    return QStringLiteral("Від «Повільно» до «Швидко»");
}
inline QString slow() {
    return QStringLiteral("Повільно");
}
inline QString fast() {
    return QStringLiteral("Швидко");
}
inline QString panel() {
    return QStringLiteral("Параметри");
}

} // namespace settings::texts

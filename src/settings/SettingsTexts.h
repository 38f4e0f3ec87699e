#pragma once

#include <QCoreApplication>
#include <QString>

// What the parameters panel says to the pupil, in one place to be translated.
namespace settings::texts {

inline QString taskBox() {
    //: Group box title, 170 px; keep the two blanks at each end.
    return QCoreApplication::translate("Parameters", "  Параметри задачі  ");
}
inline QString brickCount() {
    //: Label of about 90 px beside the count of crates.
    return QCoreApplication::translate("Parameters", "Кількість вантажів");
}
inline QString brickCountHint() {
    return QCoreApplication::translate("Parameters", "Скільки вантажів у задачі, від 3 до 6");
}
// The label breaks the line; a screen reader reads it without the break.
inline QString maxWeightLabel() {
    //: Label of two lines, about 90 px each; keep the line break.
    return QCoreApplication::translate("Parameters", "Максимальна сумарна \nвага вантажів");
}
inline QString maxWeight() {
    //: The same as the two-line label, for screen readers.
    return QCoreApplication::translate("Parameters", "Максимальна сумарна вага вантажів");
}
inline QString maxWeightHint() {
    return QCoreApplication::translate("Parameters",
                                       "Найбільша можлива вага всіх вантажів задачі разом");
}
inline QString speedBox() {
    //: Group box title; keep the two blanks at each end.
    return QCoreApplication::translate("Parameters", "  Швидкість  ");
}
inline QString speed() {
    return QCoreApplication::translate("Parameters", "Швидкість");
}
inline QString speedHint() {
    return QCoreApplication::translate("Parameters", "Від «Повільно» до «Швидко»");
}
inline QString slow() {
    //: Slider end label, about 47 px.
    return QCoreApplication::translate("Parameters", "Повільно");
}
inline QString fast() {
    //: Slider end label, about 47 px.
    return QCoreApplication::translate("Parameters", "Швидко");
}
inline QString panel() {
    //: The parameters panel's name for screen readers.
    return QCoreApplication::translate("Parameters", "Параметри");
}

} // namespace settings::texts

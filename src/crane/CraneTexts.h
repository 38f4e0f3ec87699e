#pragma once

#include "rules/Refusal.h"

#include <QCoreApplication>
#include <QString>

// What the crane says to the pupil, in one place to be translated; "\r" breaks the
// balloon's line, and a translation keeps the breaks where they are.
namespace crane::texts {

// The refusal of a command the crane cannot carry out, with its reason.
inline QString refusal(rules::Refusal refusal) {
    QString reason;
    switch (refusal) {
    case rules::Refusal::Lower:
        //: Balloon, second line after "Помилка!": the hook cannot go down.
        reason = QCoreApplication::translate("Crane", "Неможливо опустити.");
        break;
    case rules::Refusal::Raise:
        //: Balloon, second line: the hook cannot go up.
        reason = QCoreApplication::translate("Crane", "Неможливо підняти.");
        break;
    case rules::Refusal::Grab:
        //: Balloon, second line: the hook cannot take a crate.
        reason = QCoreApplication::translate("Crane", "Неможливо захопити.");
        break;
    case rules::Refusal::Release:
        //: Balloon, second line: the hook cannot let its crate go.
        reason = QCoreApplication::translate("Crane", "Неможливо відпустити.");
        break;
    case rules::Refusal::Move:
        //: Balloon, second line: the crane cannot travel.
        reason = QCoreApplication::translate("Crane", "Неможливо пересунути.");
        break;
    case rules::Refusal::None:
        break;
    }
    //: Balloon, first line of a refusal; keep the blank before the break.
    return QCoreApplication::translate("Crane", "Помилка! \r") + reason;
}
inline QString capsized() {
    //: Balloon, two lines: the ship capsized.
    return QCoreApplication::translate("Crane",
                                       "Корабель завантажено нерівномірно!\rПочни спочатку.");
}
inline QString sailedAway() {
    //: Balloon, two lines: the task is solved.
    return QCoreApplication::translate("Crane", "Вітаю!\rКорабель вирушив з порту.");
}

} // namespace crane::texts

#pragma once

#include "model/Refusal.h"

#include <QString>

// What the crane says to the pupil, in one place to be translated; "\r" breaks the
// balloon's line.
namespace crane::texts {

// The refusal of a command the crane cannot carry out, with its reason.
inline QString refusal(model::Refusal refusal) {
    QString reason;
    switch (refusal) {
    case model::Refusal::Lower:
        reason = QStringLiteral("Неможливо опустити.");
        break;
    case model::Refusal::Raise:
        reason = QStringLiteral("Неможливо підняти.");
        break;
    case model::Refusal::Grab:
        reason = QStringLiteral("Неможливо захопити.");
        break;
    case model::Refusal::Release:
        reason = QStringLiteral("Неможливо відпустити.");
        break;
    case model::Refusal::Move:
        reason = QStringLiteral("Неможливо пересунути.");
        break;
    case model::Refusal::None:
        break;
    }
    return QStringLiteral("Помилка! \r") + reason;
}
inline QString capsized() {
    return QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку.");
}
inline QString sailedAway() {
    return QStringLiteral("Вітаю!\rКорабель вирушив з порту.");
}

} // namespace crane::texts

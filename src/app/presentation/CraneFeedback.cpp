/*
 * Passes the crane's reports on: a refusal holds the crane's caller until the pupil answers the
 * balloon, the end of a voyage does not, and a touched scene loses its untouched mark before the
 * change is told.
 */
#include "CraneFeedback.h"

#include "Balloon.h"
#include "ControlPanel.h"
#include "Narrator.h"
#include "rules/GameRules.h"

namespace app {

void CraneFeedback::commandRefused(const QString& message) {
    balloon_.ShowBalloon(message, true);
}

void CraneFeedback::voyageEnded(const QString& message) {
    balloon_.ShowBalloon(message, false);
}

void CraneFeedback::controlsChanged() {
    controlPanel_.UpdateControls();
}

void CraneFeedback::sceneTouched() {
    rules_.SetSceneUntouched(false);
    narrator_.tellCommand();
}

} // namespace app

/*
 * Turns each crane report into one call: messages go to the balloon, flagged true for refusals and
 * false for a voyage's end, the rest to the control panel.
 */
#include "CraneFeedback.h"

#include "Balloon.h"
#include "ControlPanel.h"

namespace app {

void CraneFeedback::CommandRefused(const QString& message) {
    balloon_.ShowBalloon(message, true);
}

void CraneFeedback::VoyageEnded(const QString& message) {
    balloon_.ShowBalloon(message, false);
}

void CraneFeedback::ControlsChanged() {
    controlPanel_.UpdateControls();
}

void CraneFeedback::SceneTouched() {
    controlPanel_.SetSceneUntouched(false);
}

} // namespace app

/*
 * Asks the rules how the ship would leave and either refuses with a message or carries the
 * departure out. castOff takes the decision as given and does not ask the rules again, so a caller
 * must have settled it first.
 */
#include "Departures.h"

#include "CourseMoments.h"
#include "app/presentation/Balloon.h"
#include "app/presentation/Texts.h"
#include "controls/Scene.h"
#include "crane/Mishaps.h"
#include "platform/PeriodicTimer.h"
#include "rules/GameRules.h"

namespace app {

void Departures::sendShipOff() {
    const rules::Departure departure = p_.rules.departure();
    if (departure == rules::Departure::NotAllLoaded) {
        p_.moments.departureRefused();
        p_.balloon.ShowBalloon(texts::notAllLoadedYet(), true);
        return;
    }
    castOff(departure);
}

void Departures::castOff(rules::Departure departure) {
    // The bollard no longer blinks nor answers.
    p_.scene.ImgSnubber.setEnabled(false);
    p_.snubberBlinkTimer.setEnabled(false);
    switch (departure) {
    case rules::Departure::SailAway:
        p_.mishaps.SailAway();
        break;
    case rules::Departure::Capsize:
        p_.mishaps.Capsize();
        break;
    // sendShipOff returns before castOff for this value, so no mishap belongs to it.
    case rules::Departure::NotAllLoaded:
        break;
    }
}

} // namespace app

/*
 * Turns moments of the crane and the course into sounds on a player it refers to but does not own.
 * Crane moments and travels go through the soundOf() overloads, while course moments name their
 * sound directly. A travel's start and stop use the same mapping, so the stop reaches the sound
 * that was started.
 */
#include "Soundtrack.h"

#include "sound/Player.h"

namespace app {

namespace {

using crane::CraneMoments;
using sound::Sound;

Sound soundOf(CraneMoments::Moment moment) {
    switch (moment) {
    case CraneMoments::Moment::GripClosing:
        return Sound::GripClose;
    case CraneMoments::Moment::GripOpening:
        return Sound::GripOpen;
    case CraneMoments::Moment::CrateSetDown:
        return Sound::SetDown;
    case CraneMoments::Moment::CrateInSea:
        return Sound::Splash;
    case CraneMoments::Moment::CrateInFunnel:
        return Sound::Clang;
    case CraneMoments::Moment::Refused:
        return Sound::Bonk;
    case CraneMoments::Moment::ShipSails:
        return Sound::Horn;
    case CraneMoments::Moment::ShipSailedOff:
        return Sound::Cheer;
    case CraneMoments::Moment::ShipHeels:
        return Sound::Creak;
    case CraneMoments::Moment::ShipSank:
        return Sound::Sad;
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // of a moment without a sound.
    return Sound::Bonk;
}

Sound soundOf(CraneMoments::Travel travel) {
    return travel == CraneMoments::Travel::Carriage ? Sound::Motor : Sound::Winch;
}

} // namespace

void Soundtrack::happened(Moment moment) {
    player_.play(soundOf(moment));
}

void Soundtrack::travelStarted(Travel travel) {
    player_.play(soundOf(travel));
}

void Soundtrack::travelStopped(Travel travel) {
    player_.stop(soundOf(travel));
}

void Soundtrack::taskLeft() {
    // Silences a travel's sound too, without waiting for travelStopped().
    player_.stopAll();
}

void Soundtrack::newTaskLaidOut() {
    player_.play(Sound::Chime);
}

void Soundtrack::departureRefused() {
    player_.play(Sound::Bonk);
}

void Soundtrack::lineRecorded() {
    player_.play(Sound::Tick);
}

} // namespace app

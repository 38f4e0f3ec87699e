#pragma once

#include "app/course/CourseMoments.h"
#include "crane/CraneMoments.h"

namespace sound {
class Player;
}

namespace app {

// What the pupil hears at each moment of the game: the crane's and the course's moments
// played on the player.
class Soundtrack final : public crane::CraneMoments, public CourseMoments {
public:
    explicit Soundtrack(sound::Player& player) : player_(player) {}

    void happened(Moment moment) override;
    void travelStarted(Travel travel) override;
    void travelStopped(Travel travel) override;

    void taskLeft() override;
    void newTaskLaidOut() override;
    void departureRefused() override;
    void lineRecorded() override;

private:
    sound::Player& player_;
};

} // namespace app

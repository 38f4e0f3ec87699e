#pragma once

#include "Subject.h"
#include "app/wiring/Program.h"
#include "platform/RealClock.h"

#include <QTemporaryDir>

namespace bench {

// The whole game as main.cpp starts it, on the real clock, with its settings file in a
// temporary folder so that a run neither reads nor changes the pupil's own.
class GameWindow final : public Subject {
public:
    // Without `cachedArtwork`, every picture is drawn from its SVG, as at a first start.
    explicit GameWindow(bool cachedArtwork = true);

    [[nodiscard]] QWidget& window() override { return program_.fmMain; }
    // Started by its first activation, and still the active application (waits stand
    // still otherwise).
    [[nodiscard]] bool ready() const override;
    // Motion's paced wait at the speed that leaves waits unscaled.
    void pause(int ms) override;

    // The crane travels `columns` columns to the right and back; false if it did not.
    bool craneThereAndBack(int columns);
    // Lays out a task and puts every one of its bricks into the holds, both sides of the
    // same weight; false if the ship is not balanced.
    bool loadBalancedShip();
    // The balanced ship's departure, as a click on the bollard starts it; false if it
    // did not leave the harbour.
    bool sailAway();

private:
    QTemporaryDir folder_;
    platform::RealClock clock_;
    app::Program program_;
};

} // namespace bench

#pragma once

#include "model/World.h"

#include <QString>

namespace model {
struct GameState;
}
namespace platform {
class ControlHost;
}

namespace app {

// Tells a pupil who plays by ear what happens on the scene, through the screen reader: what
// each crane command changed, the piles of a task as it is laid out, a line of the program
// as it starts running, and the whole scene when asked. It keeps the world as it last told
// it, so that it tells only what changed.
class Narrator {
public:
    Narrator(platform::ControlHost& host, const model::World& world, const model::GameState& state)
        : host_(host), world_(world), state_(state) {}

    // A crane command was carried out, or a crane key found nothing to do.
    void tellCommand();
    // A task was laid out: its piles, and the crane over the first column.
    void tellTask();
    // The whole scene, on the pupil's asking.
    void tellScene();
    // A line of the program, as it starts running or as it is written.
    void tellLine(const QString& line);
    // Anything else worth hearing, such as a button's new caption.
    void tell(const QString& sentence);

private:
    // Says what the world is now, which is then the world as told.
    void tellWorld(const QString& sentence);

    platform::ControlHost& host_;
    const model::World& world_;
    const model::GameState& state_;
    model::World told_;
};

} // namespace app

#pragma once

#include <functional>

namespace model {
class RandomSource;
struct GameState;
class World;
} // namespace model
namespace controls {
struct Scene;
}
namespace harbour {
class Harbour;
struct RecordedPlaces;
} // namespace harbour
namespace platform {
class HintSwitch;
class PeriodicTimer;
} // namespace platform

namespace crane {

class CraneMoments;
class CraneReports;
class Motion;

// The long animations in which the game's consequences play out: bricks lost in the sea
// or thrown out of the funnel, and the two voyages that end a task.
class Mishaps {
public:
    struct Parts {
        controls::Scene& scene;
        const harbour::RecordedPlaces& places;
        model::World& world;
        harbour::Harbour& harbour;
        Motion& motion;
        model::GameState& state;
        CraneReports& reports;
        CraneMoments& moments;
        platform::HintSwitch& hints;
        platform::PeriodicTimer& ringBlinkTimer;
        model::RandomSource& random;
        std::function<int()> clientWidth;
    };
    explicit Mishaps(Parts parts) : p_(std::move(parts)) {}

    // The carried brick falls into the sea, dx pixels per step sideways, starting at dy
    // pixels per step downwards, and floats there, lost.
    void DropIntoSea(int dx, int dy);
    void PlaySplash();
    // The carried brick falls into the funnel and is thrown out into the sea.
    void DropIntoFunnel();
    // The unevenly loaded ship heels hard and sinks.
    void Capsize();
    // The balanced ship leaves the harbour, and the ring starts blinking.
    void SailAway();

private:
    Parts p_;
};

} // namespace crane

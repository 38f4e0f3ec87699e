#pragma once

#include <cstdint>

namespace controls {
struct Scene;
}
namespace crane {
class Mishaps;
}
namespace platform {
class PeriodicTimer;
}
namespace rules {
class GameRules;
enum class Departure : std::uint8_t;
} // namespace rules

namespace app {

class Balloon;
class CourseMoments;

// Sends the ship off, from the bollard, from Enter or at the end of a run: the rope is
// cast off and the ship sails or capsizes as its load decides.
class Departures {
public:
    struct Parts {
        const rules::GameRules& rules;
        Balloon& balloon;
        controls::Scene& scene;
        platform::PeriodicTimer& snubberBlinkTimer;
        crane::Mishaps& mishaps;
        CourseMoments& moments;
    };
    explicit Departures(const Parts& parts) : p_(parts) {}

    // The pupil asks: until every crate is aboard, a message says so and the ship stays.
    void sendShipOff();
    // The ship leaves as `departure` says.
    void castOff(rules::Departure departure);

private:
    Parts p_;
};

} // namespace app

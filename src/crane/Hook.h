#pragma once

#include "harbour/Harbour.h"

namespace model {
struct GameState;
class World;
} // namespace model
namespace controls {
struct Scene;
}

namespace crane {

class CraneMoments;
class Motion;

enum TravelDirection : int { tdDown = 0, tdUp = 1, tdRight = 2, tdLeft = 3 };

// The crane's grab with its carriage and cables, and the brick it carries.
class Hook {
public:
    struct Parts {
        controls::Scene& scene;
        const harbour::RecordedPlaces& places;
        model::World& world;
        harbour::Harbour& harbour;
        Motion& motion;
        model::GameState& state;
        CraneMoments& moments;
    };
    explicit Hook(const Parts& parts) : p_(parts) {}

    static constexpr int kStep = 15;
    // Where a carried brick hangs below the hook's top-left corner.
    static constexpr int kCarryX = harbour::Harbour::kCrateInset;
    static constexpr int kCarryY = 45;

    // The hook shows its jaws closed (its last frame) rather than open (frame 0).
    [[nodiscard]] bool Gripping() const { return gripping_; }

    // Moves the hook in paced 15-pixel steps to (x, y), the carried brick with it.
    void TravelHook(int direction, int x, int y);
    // Puts the carriage over the hook, its cables reaching down to the hook's top.
    void FollowHook();
    // Shows the grip open or closed at once, whatever frame it showed.
    void SetGrip(bool closed);
    // Plays the grip open or closed.
    void AnimateGrip(bool closed);

private:
    void carryBrick();

    Parts p_;
    bool gripping_ = false;
};

} // namespace crane

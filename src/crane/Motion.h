#pragma once

#include <functional>

namespace model {
struct GameState;
}
namespace platform {
class EventLoop;
class ImageControl;
} // namespace platform

namespace crane {

enum PlayDirection : int { pdBackward = -1, pdToward = 0, pdForward = 1 };

// The paced wait and the frame stepping built on it. Every wait follows the chosen speed
// and keeps the event loop running, so the scene stays alive during an action.
class Motion {
public:
    // `speed` reads the speed position: −2 (slow) to 1 (fast).
    Motion(platform::EventLoop& loop, model::GameState& state, std::function<int()> speed)
        : loop_(loop), state_(state), speed_(std::move(speed)) {}

    // The wait that `ms` asks for at the current speed.
    [[nodiscard]] int scaledWait(int ms) const;

    // Waits `ms` scaled by the speed, handling events meanwhile (at least once, even for a
    // wait of 0), and stands still while the program is not the active application. Ends
    // the running action with the silent abort when the program is closing, or when the
    // pupil has asked for a restart or a new task: every action ends at the end of its step.
    void Pause(int ms);
    [[nodiscard]] bool closing() const;

    // Shows the frames one by one up to the target, each followed by its own delay.
    void PlayToFrame(platform::ImageControl& image, int code, int direction);
    // Shows `first`, waits its delay, then plays on to `code`.
    void ShowFrameThenPlay(platform::ImageControl& image, int first, int code, int direction);

private:
    platform::EventLoop& loop_;
    model::GameState& state_;
    std::function<int()> speed_;
};

} // namespace crane

#pragma once

#include <QString>

namespace controls {
struct Scene;
}
namespace platform {
class EventLoop;
class InputWait;
} // namespace platform

namespace model {
struct GameState;
}

namespace app {

// The rounded balloon over the scene through which every message reaches the pupil.
class Balloon {
public:
    struct Parts {
        controls::Scene& scene;
        model::GameState& state;
        platform::EventLoop& loop;
        platform::InputWait& inputWait;
    };
    explicit Balloon(const Parts& parts) : p_(parts) {}

    [[nodiscard]] bool isShown() const;
    [[nodiscard]] QString Text() const;

    // Shows the text; with `wait`, returns only after the pupil has pressed a key or a mouse
    // button, with the balloon hidden again and that input already handled.
    void ShowBalloon(const QString& text, bool wait);
    // Hiding a hidden balloon does nothing.
    void HideBalloon();
    // Returns when the pupil has pressed a key or a mouse button; that input is handled next.
    void WaitForInput();

private:
    Parts p_;
};

} // namespace app

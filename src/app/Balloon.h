#pragma once

namespace controls {
struct Scene;
}

namespace app {

// The rounded balloon over the scene through which every message reaches the pupil.
class Balloon {
public:
    explicit Balloon(controls::Scene& scene) : scene_(scene) {}

    [[nodiscard]] bool IsShown() const;
    // Hiding a hidden balloon does nothing.
    void HideBalloon();

private:
    controls::Scene& scene_;
};

} // namespace app

#pragma once

namespace controls {
struct Scene;
}
namespace harbour {
struct RecordedPlaces;
}

namespace crane {

// The crane's grab with its carriage and cables.
class Hook {
public:
    Hook(controls::Scene& scene, const harbour::RecordedPlaces& places)
        : scene_(scene), places_(places) {}

    // The hook shows its jaws closed (its last frame) rather than open (frame 0).
    [[nodiscard]] bool Gripping() const { return gripping_; }

    // Puts the carriage over the hook, its cables reaching down to the hook's top.
    void FollowHook();
    // Shows the grip open or closed at once.
    void SetGrip(bool closed);

private:
    controls::Scene& scene_;
    const harbour::RecordedPlaces& places_;
    bool gripping_ = false;
};

} // namespace crane

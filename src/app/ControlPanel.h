#pragma once

namespace controls {
struct Scene;
}
namespace harbour {
class Harbour;
}

namespace app {

// The row of buttons under the harbour scene: their captions, states and emphasis.
class ControlPanel {
public:
    ControlPanel(controls::Scene& scene, const harbour::Harbour& harbour)
        : scene_(scene), harbour_(harbour) {}

    // The crane buttons read like the program lines they make.
    void LabelCommandButtons();

    // No crane command has succeeded since the last reset; kept in the restart button's tag.
    [[nodiscard]] bool SceneUntouched() const;
    // Also makes "Почати з початку" bold while bricks of the task are missing from the scene.
    void SetSceneUntouched(bool value);

private:
    controls::Scene& scene_;
    const harbour::Harbour& harbour_;
};

} // namespace app

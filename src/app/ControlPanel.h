#pragma once

#include <cstdint>

namespace controls {
struct Scene;
}
namespace harbour {
class Harbour;
}

namespace app {

struct GameState;

// The row of buttons under the harbour scene: their captions, states and emphasis.
class ControlPanel {
public:
    ControlPanel(controls::Scene& scene, const harbour::Harbour& harbour, const GameState& state)
        : scene_(scene), harbour_(harbour), state_(state) {}

    // 0: the crane buttons move the crane; 1: they record program lines.
    [[nodiscard]] std::uint8_t Mode() const { return mode_; }

    // The ship is at its berth and no script runs.
    [[nodiscard]] bool CmdAvailable() const;
    // Enables the buttons and sets the captions and emphasis that follow the game state.
    void UpdateControls();

    // The crane buttons read like the program lines they make.
    void LabelCommandButtons();

    // No crane command has succeeded since the last reset; kept in the restart button's tag.
    [[nodiscard]] bool SceneUntouched() const;
    // Also makes "Почати з початку" bold while bricks of the task are missing from the scene.
    void SetSceneUntouched(bool value);

private:
    controls::Scene& scene_;
    const harbour::Harbour& harbour_;
    const GameState& state_;
    std::uint8_t mode_ = 0;
};

} // namespace app

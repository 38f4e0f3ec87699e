#pragma once

#include <cstdint>

namespace controls {
struct Scene;
}
namespace script {
class TfmScript;
}

namespace model {
class World;
struct GameState;
} // namespace model

namespace app {

class Balloon;

// The row of buttons under the harbour scene: their captions, states and emphasis.
class ControlPanel {
public:
    struct Parts {
        controls::Scene& scene;
        const model::World& world;
        const model::GameState& state;
        Balloon& balloon;
        script::TfmScript& fmScript;
    };
    explicit ControlPanel(const Parts& parts) : p_(parts) {}

    [[nodiscard]] controls::Scene& scene() { return p_.scene; }

    // 0: the crane buttons move the crane; 1: they record program lines.
    [[nodiscard]] std::uint8_t Mode() const { return mode_; }
    // Recording shows its note and the script window; direct control hides the note.
    void SetMode(std::uint8_t newMode);

    // The script window and the binding beside it are shown and hidden together; hiding
    // them ends recording.
    void ShowScript(bool visible);
    [[nodiscard]] bool ScriptVisible() const { return scriptVisible_; }

    // The step of a move button, 1 to 14, shown at the end of its caption.
    [[nodiscard]] int rightStep() const;
    [[nodiscard]] int leftStep() const;
    void setRightStep(int step);
    void setLeftStep(int step);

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
    Parts p_;
    std::uint8_t mode_ = 0;
    bool scriptVisible_ = false;
};

} // namespace app

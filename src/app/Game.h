#pragma once

#include "harbour/TTask.h"

namespace crane {
class Hook;
}
namespace harbour {
class Harbour;
class TaskGenerator;
} // namespace harbour
namespace settings {
class TfmParams;
}

namespace app {

class Balloon;
class ControlPanel;
class TfmMain;
struct GameState;

// The life of a task: laying it out on the scene, starting it again and making a new one.
class Game {
public:
    struct Parts {
        GameState& state;
        TfmMain& fmMain;
        harbour::Harbour& harbour;
        crane::Hook& hook;
        Balloon& balloon;
        ControlPanel& controlPanel;
        harbour::TaskGenerator& generator;
        settings::TfmParams& fmParams;
    };
    explicit Game(const Parts& parts) : p_(parts) {}

    harbour::TTask CurrentTask;
    [[nodiscard]] bool Activated() const { return activated_; }

    // The first activation of the main window starts the game; later ones change nothing.
    void FormActivate();
    // Puts CurrentTask back on the scene in its starting state.
    void ResetScene();
    // Generates a new CurrentTask from the parameters and lays it out.
    void NewTask();
    // "Почати з початку": while an action runs, only asks for the reset.
    void btRestartClick();
    // A new task, current at once; laid out now, or by the reset an action's abort brings.
    void btNewTaskClick();

private:
    void GenerateTask();

    Parts p_;
    bool activated_ = false;
};

} // namespace app

#pragma once

#include "model/TTask.h"

namespace crane {
class Hook;
}
namespace harbour {
class Harbour;
}
namespace settings {
class TfmParams;
}

namespace model {
struct GameState;
class TaskGenerator;
class World;
} // namespace model

namespace app {

class Balloon;
class ControlPanel;
class TfmMain;

// The life of a task: laying it out on the scene, starting it again and making a new one.
class Game {
public:
    struct Parts {
        model::GameState& state;
        TfmMain& fmMain;
        model::World& world;
        harbour::Harbour& harbour;
        crane::Hook& hook;
        Balloon& balloon;
        ControlPanel& controlPanel;
        model::TaskGenerator& generator;
        settings::TfmParams& fmParams;
    };
    explicit Game(const Parts& parts) : p_(parts) {}

    model::TTask CurrentTask;
    [[nodiscard]] bool Activated() const { return activated_; }

    // The first activation of the main window starts the game; later ones change nothing.
    void FormActivate();
    // Puts CurrentTask back on the scene in its starting state.
    void ResetScene();
    // Generates a new CurrentTask from the parameters and lays it out.
    void NewTask();
    // The task laid out again: now, or by the reset at the end of an action under way.
    void restart();
    // A new task, current at once; laid out now, or by the reset an action's abort brings.
    void startNewTask();
    // As startNewTask, with the task given rather than generated.
    void startTask(const model::TTask& task);
    // "Почати з початку".
    void btRestartClick();
    // The parameters panel's "new task".
    void btNewTaskClick();

private:
    void GenerateTask();

    Parts p_;
    bool activated_ = false;
};

} // namespace app

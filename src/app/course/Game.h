#pragma once

#include "model/TTask.h"

namespace rules {
class GameRules;
class TaskGenerator;
} // namespace rules
namespace settings {
class TfmParams;
}

namespace model {
struct GameState;
class World;
} // namespace model

namespace app {

class Balloon;
class CourseMoments;
class ControlPanel;
class Narrator;
class SceneLayout;

// The life of a task: laying it out, starting it again and making a new one.
class Game {
public:
    struct Parts {
        model::GameState& state;
        model::World& world;
        rules::GameRules& rules;
        SceneLayout& sceneLayout;
        Balloon& balloon;
        ControlPanel& controlPanel;
        rules::TaskGenerator& generator;
        settings::TfmParams& fmParams;
        Narrator& narrator;
        CourseMoments& moments;
    };
    explicit Game(const Parts& parts) : p_(parts) {}

    model::TTask CurrentTask;
    [[nodiscard]] bool Activated() const { return activated_; }

    // The first activation of the main window starts the game; later ones change nothing.
    void FormActivate();
    // Puts CurrentTask back in its starting state: the game, then its pictures.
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
    // The flags, the mode and the world as a task starts.
    void resetPlay();

    Parts p_;
    bool activated_ = false;
    // The task laid out next is a new one the pupil asked for.
    bool asked_ = false;
};

} // namespace app

#pragma once

namespace controls {
struct Scene;
}
namespace crane {
class Crane;
class Mishaps;
} // namespace crane
namespace platform {
class PeriodicTimer;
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
class ControlPanel;

// Runs the pupil's program line by line through the crane's commands, following the
// running line in the script window, and judges the loading at the end.
class ScriptRunner {
public:
    struct Parts {
        model::GameState& state;
        ControlPanel& controlPanel;
        script::TfmScript& fmScript;
        Balloon& balloon;
        crane::Crane& crane;
        crane::Mishaps& mishaps;
        const model::World& world;
        controls::Scene& scene;
        platform::PeriodicTimer& snubberBlinkTimer;
    };
    explicit ScriptRunner(const Parts& parts) : p_(parts) {}

    // "Виконати програму" clicked.
    void btExecScriptClick();
    // Any mouse button pressed on the same button.
    void btExecScriptMouseDown();

    // Checks, runs and judges the pupil's program. Ignored while anything runs.
    void runProgram();
    // While a run is under way, it stops after the command being carried out.
    void stopRun();

private:
    void RunScript();
    void giveVerdict();
    void castOff();

    Parts p_;
};

} // namespace app

#pragma once

namespace crane {
class Crane;
}
namespace rules {
class GameRules;
}
namespace script {
class TfmScript;
}

namespace model {
struct GameState;
}

namespace app {

class Balloon;
class ControlPanel;
class Departures;
class Narrator;

// Runs the pupil's program line by line through the crane's commands, following the
// running line in the script window, and judges the loading at the end.
class ScriptRunner {
public:
    struct Parts {
        model::GameState& state;
        rules::GameRules& rules;
        ControlPanel& controlPanel;
        script::TfmScript& fmScript;
        Balloon& balloon;
        crane::Crane& crane;
        Departures& departures;
        Narrator& narrator;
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
    // The run itself, with the notepad locked and the buttons as a run shows them.
    void RunScript();
    void runLines();
    // After "кінець": the verdict, or the ship sent off, and a wait for the pupil.
    void giveVerdict();

    Parts p_;
};

} // namespace app

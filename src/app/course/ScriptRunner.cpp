#include "ScriptRunner.h"

#include "Departures.h"
#include "app/presentation/Balloon.h"
#include "app/presentation/ControlPanel.h"
#include "app/presentation/Narrator.h"
#include "app/presentation/Texts.h"
#include "crane/Crane.h"
#include "model/GameState.h"
#include "rules/GameRules.h"
#include "rules/Timings.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"

namespace app {

void ScriptRunner::btExecScriptClick() {
    runProgram();
}

void ScriptRunner::btExecScriptMouseDown() {
    stopRun();
}

void ScriptRunner::runProgram() {
    if (!p_.rules.idle()) {
        return;
    }
    p_.controlPanel.ShowScript(true);
    p_.rules.SetMode(rules::Mode::Direct);
    if (p_.fmScript.store().ScriptIsEmpty()) {
        p_.balloon.ShowBalloon(texts::emptyProgram(), true);
        return;
    }
    RunScript();
    if (p_.state.ProgramFinished) {
        giveVerdict();
    } // stopped before "кінець": no verdict
}

void ScriptRunner::RunScript() {
    p_.fmScript.setEnabled(false);
    p_.rules.beginRun();
    p_.controlPanel.UpdateControls();

    runLines();

    p_.rules.endRun();
    p_.controlPanel.UpdateControls();
    p_.fmScript.UpdateScriptButtons();
    p_.fmScript.setEnabled(true);
    p_.fmScript.RefreshScriptWindow();
}

void ScriptRunner::runLines() {
    const script::ScriptStore& store = p_.fmScript.store();
    // The header line is never run; the run starts at "початок".
    for (int line = 1; line <= store.count() - 1; ++line) {
        p_.fmScript.ShowLine(line);
        p_.narrator.tellLine(store.EntryText(line));
        const model::TCommand command = store.entries().at(static_cast<std::size_t>(line));
        if (command.Code == model::cmdBegin) {
            p_.crane.Pause(rules::timings::kProgramStart);
        } else if (command.Code == model::cmdEnd) {
            // Reaching the end counts as a change of the scene, even if every command was
            // refused: the parameters no longer deal a new task at once.
            p_.state.ProgramFinished = true;
            p_.rules.SetSceneUntouched(false);
        } else {
            p_.crane.DoCommand(command.Code, command.Arg);
        }
        if (!p_.state.Running) {
            break;
        }
    }
}

void ScriptRunner::giveVerdict() {
    switch (p_.rules.verdict()) {
    case rules::Verdict::Faulted:
        p_.balloon.ShowBalloon(texts::programFaulted(), true);
        break;
    case rules::Verdict::NotAllLoaded:
        p_.balloon.ShowBalloon(texts::notAllLoadedAtTheEnd(), false);
        break;
    case rules::Verdict::AlreadyUnderWay:
        break; // the ship has sailed or sunk already, and its message is up
    case rules::Verdict::SailAway:
        p_.departures.castOff(rules::Departure::SailAway);
        break;
    case rules::Verdict::Capsize:
        p_.departures.castOff(rules::Departure::Capsize);
        break;
    }
    p_.balloon.WaitForInput();
    p_.balloon.HideBalloon();
}

void ScriptRunner::stopRun() {
    if (!p_.state.Running) {
        return;
    }
    p_.rules.endRun();
    p_.controlPanel.showRunStopping();
}

} // namespace app

/*
 * Runs the program's lines through the crane and then judges the result. The flag state.Running
 * ties the methods together: runProgram sets it, stopRun clears it while a command is still being
 * carried out, and RunScript looks at it after each command. A verdict follows only if
 * ProgramFinished was set during the run.
 */
#include "ScriptRunner.h"

#include "Balloon.h"
#include "ControlPanel.h"
#include "Texts.h"
#include "controls/Scene.h"
#include "crane/Crane.h"
#include "crane/Mishaps.h"
#include "model/GameState.h"
#include "model/World.h"
#include "platform/PeriodicTimer.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"

namespace app {

void ScriptRunner::btExecScriptClick() {
    runProgram();
}

// A press with no run under way does nothing here, so the click that follows can start one.
void ScriptRunner::btExecScriptMouseDown() {
    stopRun();
}

void ScriptRunner::runProgram() {
    if (p_.state.BusyDepth > 0 || p_.state.Running) {
        return;
    }
    p_.controlPanel.ShowScript(true);
    p_.controlPanel.SetMode(0);
    if (p_.fmScript.store().ScriptIsEmpty()) {
        p_.balloon.ShowBalloon(texts::emptyProgram(), true);
        return;
    }

    // Locked until the run is over, while RunScript reads the entries by line number.
    p_.fmScript.setEnabled(false);
    p_.state.Running = true;
    // Both results are cleared so that an earlier run cannot decide this verdict.
    p_.state.ProgramFaulted = false;
    p_.state.ProgramFinished = false;
    p_.controlPanel.UpdateControls();

    RunScript();

    p_.state.Running = false;
    p_.controlPanel.UpdateControls();
    p_.fmScript.UpdateScriptButtons();
    p_.fmScript.setEnabled(true);
    p_.fmScript.RefreshScriptWindow();

    if (!p_.state.ProgramFinished) {
        return; // stopped before "кінець": no verdict
    }
    giveVerdict();
    p_.balloon.WaitForInput();
    p_.balloon.HideBalloon();
}

void ScriptRunner::RunScript() {
    // With four lines in the store, entries 1, 2 and 3 are run.
    const script::ScriptStore& store = p_.fmScript.store();
    // The header line is never run; the run starts at "початок".
    for (int line = 1; line <= store.count() - 1; ++line) {
        p_.fmScript.ShowLine(line);
        const model::TCommand command = store.entries().at(static_cast<std::size_t>(line));
        p_.crane.DoCommand(command.Code, command.Arg);
        // Checked after the command, so one already begun is carried through before the loop ends.
        if (!p_.state.Running) {
            break;
        }
    }
}

// The order of the cases matters: a fault outweighs the loading, and InPort is asked before the
// balance so that a ship already gone is not sent off twice.
void ScriptRunner::giveVerdict() {
    if (p_.state.ProgramFaulted) {
        p_.balloon.ShowBalloon(texts::programFaulted(), true);
    } else if (!p_.world.AllLoaded()) {
        p_.balloon.ShowBalloon(texts::notAllLoadedAtTheEnd(), false);
    } else if (!p_.state.InPort) {
        // The pupil pulled the lever during the run: the ship has sailed or sunk already,
        // and its message is up.
    } else if (p_.world.Balanced()) {
        castOff();
        p_.mishaps.SailAway();
    } else {
        castOff();
        p_.mishaps.Capsize();
    }
}

// As when the pupil pulls the lever: it no longer blinks nor answers.
void ScriptRunner::castOff() {
    p_.scene.ImgSnubber.setEnabled(false);
    p_.snubberBlinkTimer.setEnabled(false);
}

void ScriptRunner::stopRun() {
    if (!p_.state.Running) {
        return;
    }
    // Only the flag ends the loop; the rest shows that the stop was noticed and disables the
    // button, so it cannot be pressed again meanwhile.
    p_.state.Running = false;
    auto& button = p_.scene.btExecScript;
    button.setCaption(texts::runStopping());
    button.setFontColor(Qt::black);
    QFont font = button.font();
    font.setBold(true);
    button.setFont(font);
    button.setEnabled(false);
}

} // namespace app

/*
 * Keeps the captions, enabled states and bold emphasis of the scene's buttons in step with the
 * rules and the game state. Three signals of the rules drive it: a mode change settles the balloon
 * and the script window and then refreshes the buttons, while a step change or a new untouched
 * mark refreshes just its own captions or emphasis. Nothing here watches the game state itself, so
 * code that changes Running, InPort or the program flags has to call UpdateControls afterwards.
 */
#include "ControlPanel.h"

#include "Balloon.h"
#include "Texts.h"
#include "controls/Scene.h"
#include "model/Commands.h"
#include "model/GameState.h"
#include "rules/GameRules.h"
#include "script/CommandNames.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"

namespace app {

namespace {

// Touches the font only when the weight really changes, so repeated UpdateControls calls leave a
// button that is already right alone.
void setBold(controls::TMySpeedButton& button, bool bold) {
    QFont font = button.font();
    if (font.bold() != bold) {
        font.setBold(bold);
        button.setFont(font);
    }
}

} // namespace

ControlPanel::ControlPanel(const Parts& parts) : p_(parts) {
    connect(&p_.rules, &rules::GameRules::modeChanged, this, &ControlPanel::showMode);
    connect(&p_.rules, &rules::GameRules::stepsChanged, this, &ControlPanel::showSteps);
    connect(&p_.rules, &rules::GameRules::sceneUntouchedSet, this,
            &ControlPanel::showRestartEmphasis);
}

void ControlPanel::showMode(rules::Mode mode) {
    if (mode == rules::Mode::Direct) {
        p_.balloon.HideBalloon();
    } else {
        // Without waiting, the note stays up while the pupil records; the switch to direct control
        // takes it down.
        p_.balloon.ShowBalloon(texts::recordingMode(), false);
        ShowScript(true);
    }
    UpdateControls();
}

void ControlPanel::ShowScript(bool visible) {
    scriptVisible_ = visible;
    p_.scene.ImgScriptEdgeL.setVisible(visible);
    p_.fmScript.setVisible(visible);
    p_.fmScript.RefreshScriptWindow();
    // Only hiding sets the mode, so the ShowScript(true) made by showMode does not set it a second
    // time.
    if (!visible) {
        p_.rules.SetMode(rules::Mode::Direct);
    }
}

void ControlPanel::showSteps() {
    const auto& names = script::CommandNames();
    // The step is joined straight to the command's name, so a right step of 3 gives the name
    // followed by 3.
    p_.scene.btCmdRight.setCaption(names[model::cmdRight] + QString::number(p_.rules.rightStep()));
    // The left one leaves room for its arrow.
    p_.scene.btCmdLeft.setCaption(QStringLiteral("   ") + names[model::cmdLeft] +
                                  QString::number(p_.rules.leftStep()));
}

void ControlPanel::UpdateControls() {
    const bool commands = p_.rules.CmdAvailable();
    for (controls::TMySpeedButton* button :
         {&p_.scene.btCmdDown, &p_.scene.btCmdUp, &p_.scene.btCmdHook, &p_.scene.btCmdUnhook,
          &p_.scene.btCmdRight, &p_.scene.btCmdLeft}) {
        button->setEnabled(commands);
    }
    // The step buttons copy the state the loop above has just set, so these lines must stay after
    // it.
    p_.scene.btIncRStep.setEnabled(p_.scene.btCmdRight.isEnabled());
    p_.scene.btDecRStep.setEnabled(p_.scene.btCmdRight.isEnabled());
    p_.scene.btIncLStep.setEnabled(p_.scene.btCmdLeft.isEnabled());
    p_.scene.btDecLStep.setEnabled(p_.scene.btCmdLeft.isEnabled());
    p_.scene.btParams.setEnabled(!p_.state.Running);
    p_.scene.btRestart.setEnabled(!p_.state.Running);
    p_.scene.btMode.setEnabled(commands);
    p_.scene.btExecScript.setEnabled(p_.state.InPort);

    const bool recording = p_.rules.mode() == rules::Mode::Recording;
    // Read before the caption is replaced, as the test below needs both the old and the new one.
    const QString wasMode = p_.scene.btMode.caption();
    // A fault shows on this button only outside recording; while recording, the button has to
    // offer the way out.
    if (!recording && p_.state.ProgramFaulted) {
        p_.scene.btMode.setCaption(texts::fixProgram());
        setBold(p_.scene.btMode, true);
    } else if (!recording) {
        p_.scene.btMode.setCaption(texts::recordProgram());
        setBold(p_.scene.btMode, false);
    } else {
        p_.scene.btMode.setCaption(texts::stopRecording());
        setBold(p_.scene.btMode, false);
    }
    const QString mode = p_.scene.btMode.caption();
    // Going from stopRecording to recordProgram is told, and so is any change to fixProgram. Going
    // from recordProgram to stopRecording is not, nor is fixProgram giving way to recordProgram.
    // An unchanged caption stays silent, however often this method runs.
    if (mode != wasMode && !p_.scene.btMode.hasFocus() &&
        (mode == texts::fixProgram() || wasMode == texts::stopRecording())) {
        emit modeButtonRenamed(mode);
    }

    if (!p_.state.Running) {
        p_.scene.btExecScript.setCaption(texts::runProgram());
        p_.scene.btExecScript.setFontColor(Qt::black);
        // At rest, a fault makes the caption plain whatever else holds. Without one, it is bold
        // for a script with lines, and also for an empty script once ProgramFinished is set.
        setBold(p_.scene.btExecScript,
                !p_.state.ProgramFaulted &&
                    (!p_.fmScript.store().ScriptIsEmpty() || p_.state.ProgramFinished));
    } else {
        p_.scene.btExecScript.setCaption(texts::stopRun());
        setBold(p_.scene.btExecScript, true);
        p_.scene.btExecScript.setFontColor(p_.state.ProgramFaulted ? QColor(Qt::red)
                                                                   : QColor(Qt::black));
    }
}

void ControlPanel::LabelCommandButtons() {
    const auto& names = script::CommandNames();
    p_.scene.btCmdDown.setCaption(names[model::cmdDown]);
    p_.scene.btCmdUp.setCaption(names[model::cmdUp]);
    p_.scene.btCmdHook.setCaption(names[model::cmdGrab]);
    p_.scene.btCmdUnhook.setCaption(names[model::cmdRelease]);
}

// Lasts until the next UpdateControls, which sets the caption, the colour and the enabled state
// anew.
void ControlPanel::showRunStopping() {
    auto& button = p_.scene.btExecScript;
    button.setCaption(texts::runStopping());
    button.setFontColor(Qt::black);
    setBold(button, true);
    button.setEnabled(false);
}

void ControlPanel::showRestartEmphasis() {
    setBold(p_.scene.btRestart, p_.rules.someCrateLost());
}

} // namespace app

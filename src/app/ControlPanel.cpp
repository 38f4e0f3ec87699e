/*
 * Derives the buttons' look from the game state and the recording mode. Nothing here watches that
 * state, so whoever changes it has to call UpdateControls() afterwards. The two step lengths and
 * the untouched mark live in button tags rather than in fields. Recording and the script window
 * are tied both ways: starting to record shows the window, and hiding the window stops recording.
 */
#include "ControlPanel.h"

#include "Balloon.h"
#include "Texts.h"
#include "controls/Scene.h"
#include "model/Commands.h"
#include "model/GameState.h"
#include "model/World.h"
#include "script/CommandNames.h"
#include "script/TfmScript.h"

namespace app {

namespace {

// The font is set only when its weight really changes, so repeated updates leave the button alone.
void setBold(controls::TMySpeedButton& button, bool bold) {
    QFont font = button.font();
    if (font.bold() != bold) {
        font.setBold(bold);
        button.setFont(font);
    }
}

} // namespace

void ControlPanel::SetMode(std::uint8_t newMode) {
    // Setting the current mode again does nothing at all, not even an update of the controls or
    // the balloon.
    if (newMode == mode_) {
        return;
    }
    mode_ = newMode;
    if (newMode == 0) {
        p_.balloon.HideBalloon();
    } else {
        p_.balloon.ShowBalloon(texts::recordingMode(), false);
        // ShowScript(true) does not call back into SetMode(). Going back to mode 0 leaves the
        // script window as it is.
        ShowScript(true);
    }
    UpdateControls();
}

void ControlPanel::ShowScript(bool visible) {
    scriptVisible_ = visible;
    p_.scene.ImgScriptEdgeL.setVisible(visible);
    p_.fmScript.setVisible(visible);
    p_.fmScript.RefreshScriptWindow();
    if (!visible) {
        SetMode(0);
    }
}

int ControlPanel::rightStep() const {
    return p_.scene.btCmdRight.tag();
}

int ControlPanel::leftStep() const {
    return p_.scene.btCmdLeft.tag();
}

void ControlPanel::setRightStep(int step) {
    // A step out of range leaves tag and caption untouched, so asking for 15 at step 14 keeps 14.
    if (step < 1 || step > 14) {
        return;
    }
    p_.scene.btCmdRight.setTag(step);
    p_.scene.btCmdRight.setCaption(script::CommandNames()[model::cmdRight] + QString::number(step));
}

void ControlPanel::setLeftStep(int step) {
    if (step < 1 || step > 14) {
        return;
    }
    p_.scene.btCmdLeft.setTag(step);
    p_.scene.btCmdLeft.setCaption(QStringLiteral("   ") + script::CommandNames()[model::cmdLeft] +
                                  QString::number(step));
}

// UpdateControls() uses this for the crane and recording buttons, so they go dead together during
// a run or a voyage.
bool ControlPanel::CmdAvailable() const {
    return p_.state.InPort && !p_.state.Running;
}

void ControlPanel::UpdateControls() {
    const bool commands = CmdAvailable();
    for (controls::TMySpeedButton* button :
         {&p_.scene.btCmdDown, &p_.scene.btCmdUp, &p_.scene.btCmdHook, &p_.scene.btCmdUnhook,
          &p_.scene.btCmdRight, &p_.scene.btCmdLeft}) {
        button->setEnabled(commands);
    }
    // The step buttons copy the state of their move button, so that one has to be set first.
    p_.scene.btIncRStep.setEnabled(p_.scene.btCmdRight.isEnabled());
    p_.scene.btDecRStep.setEnabled(p_.scene.btCmdRight.isEnabled());
    p_.scene.btIncLStep.setEnabled(p_.scene.btCmdLeft.isEnabled());
    p_.scene.btDecLStep.setEnabled(p_.scene.btCmdLeft.isEnabled());
    p_.scene.btParams.setEnabled(!p_.state.Running);
    p_.scene.btRestart.setEnabled(!p_.state.Running);
    p_.scene.btMode.setEnabled(commands);
    // Stays enabled during a run, unlike the others, because the same button then stops it.
    p_.scene.btExecScript.setEnabled(p_.state.InPort);

    // A fault shows on this button only outside recording; while recording it has to offer the
    // stop.
    if (mode_ == 0 && p_.state.ProgramFaulted) {
        p_.scene.btMode.setCaption(texts::fixProgram());
        setBold(p_.scene.btMode, true);
    } else if (mode_ == 0) {
        p_.scene.btMode.setCaption(texts::recordProgram());
        setBold(p_.scene.btMode, false);
    } else {
        p_.scene.btMode.setCaption(texts::stopRecording());
        setBold(p_.scene.btMode, false);
    }

    if (!p_.state.Running) {
        p_.scene.btExecScript.setCaption(texts::runProgram());
        p_.scene.btExecScript.setFontColor(Qt::black);
        // A faulted program takes the emphasis away even when the script is ready; outside
        // recording the bold "fix" caption above carries it instead.
        setBold(p_.scene.btExecScript,
                !p_.state.ProgramFaulted && (p_.state.ScriptReady || p_.state.ProgramFinished));
    } else {
        p_.scene.btExecScript.setCaption(texts::stopRun());
        setBold(p_.scene.btExecScript, true);
        p_.scene.btExecScript.setFontColor(p_.state.ProgramFaulted ? QColor(Qt::red)
                                                                   : QColor(Qt::black));
    }
}

// The two move buttons are left out, as setRightStep() and setLeftStep() write their names
// together with the step.
void ControlPanel::LabelCommandButtons() {
    const auto& names = script::CommandNames();
    p_.scene.btCmdDown.setCaption(names[model::cmdDown]);
    p_.scene.btCmdUp.setCaption(names[model::cmdUp]);
    p_.scene.btCmdHook.setCaption(names[model::cmdGrab]);
    p_.scene.btCmdUnhook.setCaption(names[model::cmdRelease]);
}

bool ControlPanel::SceneUntouched() const {
    return p_.scene.btRestart.tag() == 1;
}

void ControlPanel::SetSceneUntouched(bool value) {
    p_.scene.btRestart.setTag(value ? 1 : 0);
    // A brick on the hook still counts as present: with 10 in the task, 7 counted and 1 carried
    // make 8, so the button turns bold. The weight depends on this count alone, not on the value
    // passed in.
    const int onScene = p_.world.CountBricks(1, 11) + (p_.world.Carried() ? 1 : 0);
    setBold(p_.scene.btRestart, onScene != p_.world.TotalBricks());
}

} // namespace app

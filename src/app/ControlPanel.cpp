#include "ControlPanel.h"

#include "GameState.h"
#include "controls/Scene.h"
#include "harbour/Harbour.h"
#include "script/Commands.h"

namespace app {

namespace {

void setBold(controls::TMySpeedButton& button, bool bold) {
    QFont font = button.font();
    if (font.bold() != bold) {
        font.setBold(bold);
        button.setFont(font);
    }
}

} // namespace

bool ControlPanel::CmdAvailable() const { return state_.InPort && !state_.Running; }

void ControlPanel::UpdateControls() {
    const bool commands = CmdAvailable();
    for (controls::TMySpeedButton* button :
         {&scene_.btCmdDown, &scene_.btCmdUp, &scene_.btCmdHook, &scene_.btCmdUnhook,
          &scene_.btCmdRight, &scene_.btCmdLeft}) {
        button->setEnabled(commands);
    }
    scene_.btIncRStep.setEnabled(scene_.btCmdRight.isEnabled());
    scene_.btDecRStep.setEnabled(scene_.btCmdRight.isEnabled());
    scene_.btIncLStep.setEnabled(scene_.btCmdLeft.isEnabled());
    scene_.btDecLStep.setEnabled(scene_.btCmdLeft.isEnabled());
    scene_.btParams.setEnabled(!state_.Running);
    scene_.btRestart.setEnabled(!state_.Running);
    scene_.btMode.setEnabled(commands);
    scene_.btExecScript.setEnabled(state_.InPort);

    if (mode_ == 0 && state_.ProgramFaulted) {
        scene_.btMode.setCaption(QStringLiteral("Виправити програму"));
        setBold(scene_.btMode, true);
    } else if (mode_ == 0) {
        scene_.btMode.setCaption(QStringLiteral("Записувати програму"));
        setBold(scene_.btMode, false);
    } else {
        scene_.btMode.setCaption(QStringLiteral("Припинити записувати"));
        setBold(scene_.btMode, false);
    }

    if (!state_.Running) {
        scene_.btExecScript.setCaption(QStringLiteral("Виконати програму"));
        scene_.btExecScript.SetFontColor(Qt::black);
        setBold(scene_.btExecScript,
                !state_.ProgramFaulted && (state_.ScriptReady || state_.ProgramFinished));
    } else {
        scene_.btExecScript.setCaption(QStringLiteral("Припинити виконання"));
        setBold(scene_.btExecScript, true);
        scene_.btExecScript.SetFontColor(state_.ProgramFaulted ? QColor(Qt::red) : QColor(Qt::black));
    }
}

void ControlPanel::LabelCommandButtons() {
    const auto& names = script::CommandNames();
    scene_.btCmdDown.setCaption(names[script::cmdDown]);
    scene_.btCmdUp.setCaption(names[script::cmdUp]);
    scene_.btCmdHook.setCaption(names[script::cmdGrab]);
    scene_.btCmdUnhook.setCaption(names[script::cmdRelease]);
}

bool ControlPanel::SceneUntouched() const { return scene_.btRestart.tag() == 1; }

void ControlPanel::SetSceneUntouched(bool value) {
    scene_.btRestart.setTag(value ? 1 : 0);
    const int onScene = harbour_.CountBricks(1, 11) + (harbour_.Carried ? 1 : 0);
    setBold(scene_.btRestart, onScene != harbour_.TotalBricks);
}

} // namespace app

/*
 * Turns clicks on the panel into crane commands, program lines or changes of mode and step.
 * connectButtons hangs the handlers on the scene's buttons, and the command buttons all end in
 * CmdButtonClick, which lets the current mode choose between moving the crane and inserting an
 * entry in the script store.
 */
#include "PanelInput.h"

#include "ControlPanel.h"
#include "controls/Scene.h"
#include "crane/Crane.h"
#include "model/Commands.h"
#include "model/GameState.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"

namespace app {

void PanelInput::connectButtons() {
    ControlPanel& panel = p_.controlPanel;
    controls::Scene& scene = panel.scene();
    for (controls::TMySpeedButton* button :
         {&scene.btCmdDown, &scene.btCmdUp, &scene.btCmdHook, &scene.btCmdUnhook}) {
        // The tag serves as the command code; `button` is captured by value because the loop
        // variable is gone by the time of the click.
        button->onClick = [this, button] { CmdButtonClick(button->tag(), 0); };
    }
    // The step is read at the click, so it is the one set last.
    scene.btCmdRight.onClick = [this, &panel] {
        CmdButtonClick(model::cmdRight, panel.rightStep());
    };
    scene.btCmdLeft.onClick = [this, &panel] { CmdButtonClick(model::cmdLeft, panel.leftStep()); };
    scene.btIncRStep.onClick = [&panel] { panel.setRightStep(panel.rightStep() + 1); };
    scene.btDecRStep.onClick = [&panel] { panel.setRightStep(panel.rightStep() - 1); };
    scene.btIncLStep.onClick = [&panel] { panel.setLeftStep(panel.leftStep() + 1); };
    scene.btDecLStep.onClick = [&panel] { panel.setLeftStep(panel.leftStep() - 1); };
    scene.btMode.onClick = [this] { btModeClick(); };
    scene.btParams.onClick = [this] { btParamsClick(); };
}

void PanelInput::CmdButtonClick(int code, int arg) {
    // Dropped, not queued, in either mode.
    if (p_.state.BusyDepth > 0) {
        return;
    }
    if (p_.controlPanel.Mode() == 0) {
        p_.crane.DoCommand(code, arg);
    } else {
        p_.fmScript.store().InsertEntry(static_cast<std::uint8_t>(code),
                                        static_cast<std::uint8_t>(arg));
    }
}

void PanelInput::btModeClick() {
    if (p_.state.BusyDepth == 0) {
        // Swaps the two modes: 1 - 0 gives 1, 1 - 1 gives 0.
        p_.controlPanel.SetMode(static_cast<std::uint8_t>(1 - p_.controlPanel.Mode()));
    }
}

void PanelInput::btParamsClick() {
    p_.controlPanel.SetMode(0);
    p_.fmParams.setVisible(p_.controlPanel.scene().btParams.isDown());
}

} // namespace app

/*
 * Turns clicks on the scene's buttons into crane moves, program lines and changes of step or mode,
 * through handlers stored in the buttons themselves. The crane buttons share one path, and the
 * mode at the moment of the click decides between moving and recording. The handlers hold this
 * object and the rules by reference, so both must outlive the last click.
 */
#include "PanelInput.h"

#include "app/course/CourseMoments.h"
#include "app/presentation/ControlPanel.h"
#include "controls/Scene.h"
#include "crane/Crane.h"
#include "model/Commands.h"
#include "rules/GameRules.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"

#include <array>

namespace app {

void PanelInput::connectButtons() {
    controls::Scene& scene = p_.controlPanel.scene();
    rules::GameRules& rules = p_.rules;
    const std::array commands{
        std::pair{&scene.btCmdDown, model::cmdDown},
        std::pair{&scene.btCmdUp, model::cmdUp},
        std::pair{&scene.btCmdHook, model::cmdGrab},
        std::pair{&scene.btCmdUnhook, model::cmdRelease},
    };
    for (const auto& [button, code] : commands) {
        // The code is copied into the handler, since the array it comes from is gone once this
        // method returns.
        button->onClick = [this, code = code] { CmdButtonClick(code, 0); };
    }
    // The step is read at each click, not when connecting, so a changed step counts from the next
    // click on.
    scene.btCmdRight.onClick = [this, &rules] {
        CmdButtonClick(model::cmdRight, rules.rightStep());
    };
    scene.btCmdLeft.onClick = [this, &rules] { CmdButtonClick(model::cmdLeft, rules.leftStep()); };
    scene.btIncRStep.onClick = [&rules] { rules.setRightStep(rules.rightStep() + 1); };
    scene.btDecRStep.onClick = [&rules] { rules.setRightStep(rules.rightStep() - 1); };
    scene.btIncLStep.onClick = [&rules] { rules.setLeftStep(rules.leftStep() + 1); };
    scene.btDecLStep.onClick = [&rules] { rules.setLeftStep(rules.leftStep() - 1); };
    scene.btMode.onClick = [this] { btModeClick(); };
    scene.btParams.onClick = [this] { btParamsClick(); };
}

void PanelInput::CmdButtonClick(int code, int arg) {
    if (!p_.rules.noActionUnderWay()) {
        return;
    }
    if (p_.rules.mode() == rules::Mode::Direct) {
        p_.crane.DoCommand(code, arg);
    } else {
        // Code and argument are each cut to one byte, so they must lie within 0 to 255: 256 would
        // be recorded as 0.
        p_.fmScript.store().InsertEntry(static_cast<std::uint8_t>(code),
                                        static_cast<std::uint8_t>(arg));
        p_.moments.lineRecorded();
    }
}

void PanelInput::btModeClick() {
    if (p_.rules.noActionUnderWay()) {
        p_.rules.SetMode(p_.rules.mode() == rules::Mode::Direct ? rules::Mode::Recording
                                                                : rules::Mode::Direct);
    }
}

void PanelInput::btParamsClick() {
    // Unlike the mode button, this leaves recording even while an action is under way, and also
    // when the click closes the panel.
    p_.rules.SetMode(rules::Mode::Direct);
    const platform::SpeedButtonBase& button = p_.controlPanel.scene().btParams;
    // Visibility is taken from the button's down state rather than toggled, so the two agree after
    // a click.
    p_.fmParams.setVisible(button.isDown());
    // Opened from the keyboard, the panel takes the focus, so that its fields are reached
    // and heard; it gives it back to the button as it closes.
    if (p_.fmParams.isVisible() && button.hasFocus()) {
        p_.fmParams.seBrickCount()->setFocus(Qt::TabFocusReason);
    }
}

} // namespace app

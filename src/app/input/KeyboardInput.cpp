#include "KeyboardInput.h"

#include "SceneInput.h"
#include "app/course/Departures.h"
#include "app/course/Game.h"
#include "app/course/ScriptRunner.h"
#include "app/presentation/ControlPanel.h"
#include "app/presentation/Narrator.h"
#include "app/presentation/TfmMain.h"
#include "controls/SceneAccessibility.h"
#include "crane/Crane.h"
#include "crane/Hook.h"
#include "platform/SilentAbort.h"
#include "rules/GameRules.h"
#include "settings/TfmParams.h"

#include <QApplication>
#include <QKeyEvent>
#include <map>

namespace app {

namespace {
bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

KeyboardInput::KeyboardInput(const Parts& parts) : p_(parts) {
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardInput::~KeyboardInput() = default;

bool KeyboardInput::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    // The main window and the controls of its two panels, not windows of their own.
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &p_.fmMain) {
        return false;
    }
    // A key that its widget ignores is passed on to the parents, past this filter again:
    // look at it once, where it was aimed: the window's focus, also while another window
    // (a dialog just closed) is still the active one.
    QWidget* aimed = p_.fmMain.focusWidget() != nullptr ? p_.fmMain.focusWidget() : &p_.fmMain;
    if (widget != aimed) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The scene read out, at any moment, wherever the focus is in the window.
    if (key->key() == controls::kSceneKey && key->modifiers() == Qt::NoModifier) {
        if (!key->isAutoRepeat()) {
            p_.narrator.tellScene();
        }
        return true;
    }
    bool consumed = false;
    platform::runGuarded([&] { consumed = FormKeyDown(key->key(), key->modifiers()); });
    return consumed;
}

bool KeyboardInput::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (p_.fmParams.isVisible()) {
        if (isEnter(key)) {
            restartFromPanel();
        } else if (key == Qt::Key_Escape) {
            // Spent on the panel: it must not reach a control that would close the game.
            p_.fmParams.hide();
            return true;
        }
        return false;
    }
    if (key == Qt::Key_Escape) {
        p_.fmMain.close();
        return false;
    }
    if (isEnter(key)) {
        enter();
        return false;
    }
    // Keys without a meaning here that move the keyboard focus and press the button that has
    // it (see the scene's tab order) go on to the focus.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == controls::kPressKey) {
        return false;
    }
    if (p_.rules.noActionUnderWay() && p_.rules.mode() == rules::Mode::Direct) {
        if (key == Qt::Key_F4 && shift.testFlag(Qt::AltModifier) &&
            !shift.testFlag(Qt::ControlModifier)) {
            p_.fmMain.close();
        } else if (p_.rules.CmdAvailable()) {
            craneKey(key);
        }
        return true;
    }
    return false;
}

void KeyboardInput::enter() {
    switch (p_.rules.enterMeaning(p_.controlPanel.ScriptVisible())) {
    case rules::EnterMeaning::StopRun:
        p_.runner.stopRun();
        break;
    case rules::EnterMeaning::RunProgram:
        p_.runner.runProgram();
        break;
    case rules::EnterMeaning::SendShipOff:
        p_.departures.sendShipOff();
        break;
    case rules::EnterMeaning::NewTask:
        p_.sceneInput.askForNewTask();
        break;
    case rules::EnterMeaning::Restart:
        p_.game.restart();
        break;
    case rules::EnterMeaning::Nothing:
        break;
    }
}

// At once, or at the end of the step of an action under way; only while the task is as it
// was dealt, as the panel's changes are.
void KeyboardInput::restartFromPanel() {
    if (p_.rules.SceneUntouched()) {
        p_.game.restart();
    }
}

void KeyboardInput::craneKey(int key) {
    static const std::map<int, rules::CraneKey> craneKeys{
        {Qt::Key_Space, rules::CraneKey::Space}, {Qt::Key_Left, rules::CraneKey::Left},
        {Qt::Key_Right, rules::CraneKey::Right}, {Qt::Key_Up, rules::CraneKey::Up},
        {Qt::Key_Down, rules::CraneKey::Down},
    };
    const auto found = craneKeys.find(key);
    if (found == craneKeys.end()) {
        return;
    }
    if (const auto command = p_.rules.craneKeyCommand(found->second, p_.hook.Gripping())) {
        p_.crane.DoCommand(command->Code, command->Arg);
    } else {
        // A key that the crane cannot follow moves nothing: the pupil hears where it stands.
        p_.narrator.tellCommand();
    }
}

} // namespace app

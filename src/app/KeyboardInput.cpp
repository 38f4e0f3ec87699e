#include "KeyboardInput.h"

#include "ControlPanel.h"
#include "Game.h"
#include "SceneInput.h"
#include "ScriptRunner.h"
#include "TfmMain.h"
#include "crane/Crane.h"
#include "crane/Hook.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "model/GameState.h"
#include "model/World.h"
#include "platform/SilentAbort.h"
#include "settings/TfmParams.h"

#include <QApplication>
#include <QKeyEvent>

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
    bool consumed = false;
    platform::runGuarded([&] { consumed = FormKeyDown(key->key(), key->modifiers()); });
    return consumed;
}

bool KeyboardInput::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
    if (p_.fmParams.isVisible()) {
        if (isEnter(key)) {
            // As "Почати з початку": at once, or at the end of the step of an action under way.
            if (p_.controlPanel.SceneUntouched()) {
                p_.game.restart();
            }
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
    if (p_.state.BusyDepth == 0 && p_.controlPanel.Mode() == 0) {
        if (key == Qt::Key_F4 && shift.testFlag(Qt::AltModifier) &&
            !shift.testFlag(Qt::ControlModifier)) {
            p_.fmMain.close();
        } else if (p_.controlPanel.CmdAvailable()) {
            craneKey(key);
        }
        return true;
    }
    return false;
}

void KeyboardInput::enter() {
    if (p_.state.Running) {
        p_.runner.stopRun();
    } else if (p_.controlPanel.ScriptVisible()) {
        if (p_.state.InPort) {
            p_.runner.runProgram();
        }
    } else if (p_.state.InPort) {
        p_.sceneInput.sendShipOff();
    } else if (p_.world.Balanced()) {
        p_.sceneInput.askForNewTask(); // after a departure every brick is still aboard
    } else {
        p_.game.restart(); // after a capsize
    }
}

// The arrows move one column and skip what would be refused; Space grabs or lets go.
void KeyboardInput::craneKey(int key) {
    const model::World& world = p_.world;
    switch (key) {
    case Qt::Key_Space:
        p_.crane.DoCommand(p_.hook.Gripping() ? model::cmdRelease : model::cmdGrab, 0);
        break;
    case Qt::Key_Left:
        if (!world.HookLowered() && world.CranePos() > 1) {
            p_.crane.DoCommand(model::cmdLeft, 1);
        }
        break;
    case Qt::Key_Right:
        if (!world.HookLowered() && world.CranePos() < model::kColumnCount) {
            p_.crane.DoCommand(model::cmdRight, 1);
        }
        break;
    case Qt::Key_Up:
        if (world.HookLowered()) {
            p_.crane.DoCommand(model::cmdUp, 0);
        }
        break;
    case Qt::Key_Down:
        if (!world.HookLowered()) {
            p_.crane.DoCommand(model::cmdDown, 0);
        }
        break;
    default:
        break;
    }
}

} // namespace app

#include "SceneInput.h"

#include "app/course/Departures.h"
#include "app/course/Game.h"
#include "app/presentation/TfmMain.h"
#include "controls/Frames.h"
#include "model/GameState.h"
#include "platform/SilentAbort.h"
#include "settings/TfmParams.h"

#include <QApplication>
#include <QMouseEvent>

namespace app {

SceneInput::SceneInput(const Parts& parts) : p_(parts) {
    controls::Scene& scene = p_.fmMain.scene;
    scene.ImgSnubber.onClick = [this] { ImgSnubberClick(); };
    scene.ImgRing.onClick = [this] { ImgRingClick(); };
    // A picture whose blinking stops comes to rest, lit only under the pointer.
    p_.fmMain.SnubberBlinkTimer.onStopped = [this] { lightUnder(p_.fmMain.hoveredControl()); };
    p_.fmMain.RingBlinkTimer.onStopped = [this] { lightUnder(p_.fmMain.hoveredControl()); };
    p_.fmMain.installEventFilter(this);
}

SceneInput::~SceneInput() {
    p_.fmMain.SnubberBlinkTimer.onStopped = nullptr;
    p_.fmMain.RingBlinkTimer.onStopped = nullptr;
}

void SceneInput::lightUnder(const platform::GraphicControl* under) {
    controls::Scene& scene = p_.fmMain.scene;
    SetHover(scene.ImgSnubber, under == &scene.ImgSnubber && scene.ImgSnubber.isEnabled());
    SetHover(scene.ImgRing, under == &scene.ImgRing && scene.ImgRing.isEnabled());
}

bool SceneInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &p_.fmMain || event == nullptr) {
        return false;
    }
    // Only the main window's own area: not a click passed up from a panel's label.
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    const bool overAPanel =
        mouse != nullptr && p_.fmMain.childAt(mouse->position().toPoint()) != nullptr;
    platform::runGuarded([&] {
        if (event->type() == QEvent::Leave || (overAPanel && event->type() == QEvent::MouseMove)) {
            lightUnder(nullptr); // the pointer has left the scene: nothing of it is lit
        } else if (!overAPanel) {
            FilterMessage(*event);
        }
    });
    return false; // the window then handles the event as usual
}

void SceneInput::FilterMessage(QEvent& event) {
    controls::Scene& scene = p_.fmMain.scene;
    // The lights follow the pointer during a run too, so that none is left lit behind it.
    if (event.type() == QEvent::MouseMove) {
        lightUnder(p_.fmMain.controlAt(static_cast<QMouseEvent&>(event).position().toPoint()));
        return;
    }
    if (p_.state.Running) {
        return;
    }
    switch (event.type()) {
    case QEvent::KeyPress:
        // Only a key pressed on the main window itself, not one passed up from a panel.
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &p_.fmMain) {
            p_.fmParams.hide();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() != Qt::LeftButton) {
            break;
        }
        // "Почати з початку" and "Параметри . . ." work with the panel open.
        const auto* target = p_.fmMain.controlAt(mouse.position().toPoint());
        if (target != &scene.btRestart && target != &scene.btParams) {
            p_.fmParams.hide();
        }
        break;
    }
    default:
        break;
    }
}

void SceneInput::SetHover(platform::ImageControl& image, bool on) {
    const bool snubberBlinks = p_.fmMain.SnubberBlinkTimer.isEnabled();
    const bool ringBlinks = p_.fmMain.RingBlinkTimer.isEnabled();
    const bool blinks = &image == &p_.fmMain.scene.ImgSnubber ? snubberBlinks : ringBlinks;
    // A blinking picture keeps its phase, and the bollard its cast-off rope; otherwise the
    // picture is lit only under the pointer while the ship is in port and nothing blinks.
    if (!image.isEnabled() || blinks) {
        return;
    }
    const bool lit = on && p_.state.InPort && !snubberBlinks && !ringBlinks;
    controls::SetFrame(image, lit ? 1 : 0);
}

void SceneInput::ImgSnubberClick() {
    p_.departures.sendShipOff();
}

void SceneInput::ImgRingClick() {
    askForNewTask();
}

void SceneInput::askForNewTask() {
    p_.fmMain.RingBlinkTimer.setEnabled(false);
    p_.game.startNewTask();
}

} // namespace app

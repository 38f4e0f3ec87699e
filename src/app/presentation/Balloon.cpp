#include "Balloon.h"

#include "controls/Scene.h"
#include "model/GameState.h"
#include "platform/EventLoop.h"
#include "platform/InputWait.h"

namespace app {

bool Balloon::isShown() const {
    return p_.scene.ImgMessage.isVisible();
}

QString Balloon::Text() const {
    return p_.scene.LblMessage.text();
}

void Balloon::ShowBalloon(const QString& text, bool wait) {
    const model::BusyScope busy(p_.state);
    // The text (which names the label for a screen reader) comes before the label is shown,
    // so that the notice of its showing carries the new message, not the last one.
    p_.scene.LblMessage.setText(text);
    p_.scene.ImgMessage.show();
    p_.scene.ImgMessage.bringToFront();
    p_.scene.LblMessage.show();
    p_.scene.LblMessage.bringToFront();
    // A screen reader reads the message out as it appears.
    p_.scene.LblMessage.notifyAccessibility(QAccessible::Alert);
    if (wait) {
        WaitForInput();
        HideBalloon();
        // The input that ended the wait is handled now, while this balloon still counts as
        // an action: handlers that must not start one ignore it, the others act on it.
        p_.loop.processPendingEvents();
    }
}

void Balloon::HideBalloon() {
    p_.scene.ImgMessage.hide();
    p_.scene.LblMessage.hide();
}

void Balloon::WaitForInput() {
    p_.inputWait.wait();
}

} // namespace app

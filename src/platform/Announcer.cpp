#include "Announcer.h"

namespace platform {

Announcer::Announcer(ControlHost& host) : GraphicControl(host) {
    setAccessibleRole(QAccessible::Notification);
    hide();
}

void Announcer::say(const QString& sentence) {
    // Hidden first, so that the words are the notification's own as it shows.
    hide();
    setAccessibleName(sentence);
    show();
}

} // namespace platform

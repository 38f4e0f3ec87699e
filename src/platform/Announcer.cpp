#include "Announcer.h"

namespace platform {

Announcer::Announcer(ControlHost& host) : GraphicControl(host) {
    setAccessibleRole(QAccessible::Notification);
    hide();
}

void Announcer::say(const QString& sentence) {
    // A shown notification that takes new words shows anew; a hidden one shows with them.
    setAccessibleName(sentence);
    show();
}

} // namespace platform

#pragma once

#include <QAccessible>
#include <QObject>
#include <QtGlobal>

namespace platform {

// Has Qt make an `Interface` for every `Widget` that a screen reader asks about, in place of
// Qt's own; installed once however often it is asked for.
template <typename Widget, typename Interface> void installAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& /*className*/, QObject* object) -> QAccessibleInterface* {
                if (auto* widget = qobject_cast<Widget*>(object)) {
                    return new Interface(widget);
                }
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace platform

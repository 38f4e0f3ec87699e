#pragma once

#include <QAccessible>
#include <QStringList>
#include <vector>

// What assistive technology was told while a test listened (`record` as the listener).
struct Notice {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
inline std::vector<Notice> notices;

inline void record(QAccessibleEvent& event) {
    QAccessibleInterface* item = event.accessibleInterface();
    notices.push_back({event.type(), item != nullptr ? item->role() : QAccessible::NoRole,
                       item != nullptr ? item->text(QAccessible::Name) : QString()});
}

// The sentences a screen reader was given to read out, in order: the notifications shown.
inline QStringList toldSentences() {
    QStringList told;
    for (const Notice& n : notices) {
        if (n.type == QAccessible::ObjectShow && n.role == QAccessible::Notification) {
            told << n.name;
        }
    }
    return told;
}

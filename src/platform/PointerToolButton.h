#pragma once

#include <QToolButton>

namespace platform {

// A tool button that a screen reader presses as the pointer clicks it: the press and the
// release are queued at its centre (Qt's own press clicks it at once, past a waiting message
// that the pupil's click would have closed first).
class PointerToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit PointerToolButton(QWidget* parent = nullptr);
};

} // namespace platform

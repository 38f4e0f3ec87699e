#pragma once

#include <QtGlobal>

class QWidget;

namespace bench {

// What a probe measures: the bare Qt window or the whole game, each in a process of its own.
class Subject {
public:
    Subject() = default;
    Q_DISABLE_COPY_MOVE(Subject)
    virtual ~Subject() = default;

    [[nodiscard]] virtual QWidget& window() = 0;
    // Shown and ready to be measured; the game also has to be started and active.
    [[nodiscard]] virtual bool ready() const = 0;
    // A paced wait of `ms` milliseconds that keeps handling events, the subject's own way.
    virtual void pause(int ms) = 0;
};

} // namespace bench

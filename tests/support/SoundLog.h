#pragma once

#include "platform/Clock.h"
#include "sound/Sink.h"

#include <QStringList>
#include <memory>

// What the player sent to its sink, stamped with the test clock's time: "120 play motor",
// "480 stop motor". The tests see which sound starts and stops at which moment, with no
// sound device.
class SoundLog {
public:
    explicit SoundLog(const platform::Clock& clock) : clock_(clock) {}

    // A sink that writes here; the log must outlive it.
    [[nodiscard]] std::unique_ptr<sound::Sink> sink();

    QStringList entries;

private:
    const platform::Clock& clock_;
};

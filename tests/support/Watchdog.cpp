/*
 * Looks once per second of test time whether the game waits for input, and ends the process with a
 * report when one wait lasts too long.
 */
#include "Watchdog.h"

#include "app/wiring/Program.h"
#include "platform/ManualClock.h"

#include <QtGlobal>

Watchdog::Watchdog(platform::ManualClock& clock, const app::Program& program)
    : clock_(clock), program_(program), timer_(clock, 1000, [this] { look(); }) {
    // Enabled only here, when all the members have their values.
    timer_.setEnabled(true);
}

void Watchdog::look() {
    const auto now = static_cast<std::int64_t>(clock_.ticks());
    if (!program_.inputWait.isPending()) {
        // -1 means that the last look found no wait.
        waitingSince_ = -1;
        return;
    }
    if (waitingSince_ < 0) {
        // Counted from the first look that finds the wait, so a wait first seen at 5000 ms fails
        // at the look after 605000 ms.
        waitingSince_ = now;
    }
    if (now - waitingSince_ > kMessageDeadlineMs) {
        const model::World& world = program_.world;
        qFatal("the game has waited %lld s of test time for an answer to \"%s\"; the crane is "
               "over column %d with its hook %s, %d of %d crates aboard, the ship %s, a run %s",
               static_cast<long long>((now - waitingSince_) / 1000),
               qPrintable(program_.balloon.isShown() ? program_.balloon.Text()
                                                     : QStringLiteral("(no message shown)")),
               world.CranePos(), world.HookLowered() ? "down" : "up", world.cratesAboard(),
               world.TotalBricks(), program_.state.InPort ? "in port" : "gone",
               program_.state.Running ? "under way" : "not under way");
    }
}

/*
 * Hands out sinks that write each play and stop as one line into the log's public list. All sinks
 * of one log share its list and clock, so their entries stand in the order of the calls.
 */
#include "SoundLog.h"

namespace {

class RecordingSink final : public sound::Sink {
public:
    RecordingSink(const platform::Clock& clock, QStringList& entries)
        : clock_(clock), entries_(entries) {}
    ~RecordingSink() override = default;
    Q_DISABLE_COPY_MOVE(RecordingSink)

    void play(sound::Sound sound) override { record("play", sound); }
    void stop(sound::Sound sound) override { record("stop", sound); }
    [[nodiscard]] bool ready() const override { return true; }

private:
    void record(const char* what, sound::Sound sound) {
        // The time fills %1 first, then both names go in together.
        entries_ << QStringLiteral("%1 %2 %3")
                        .arg(clock_.ticks())
                        .arg(QLatin1String(what), QLatin1String(sound::nameOf(sound)));
    }

    const platform::Clock& clock_;
    QStringList& entries_;
};

} // namespace

std::unique_ptr<sound::Sink> SoundLog::sink() {
    return std::make_unique<RecordingSink>(clock_, entries);
}

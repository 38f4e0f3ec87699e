#pragma once

#include "sound/Sink.h"

#include <QSoundEffect>
#include <array>
#include <memory>

namespace audio {

// The sound device: one QSoundEffect for each sound, loaded from the WAV files built into
// this module, played on the desktop's sound server.
class QtSink final : public sound::Sink {
public:
    QtSink();
    ~QtSink() override;
    Q_DISABLE_COPY_MOVE(QtSink)

    // A sound not yet loaded, in the first moments, stays silent rather than sound late;
    // a loop starts as soon as it is loaded, if it is not stopped before.
    void play(sound::Sound sound) override;
    void stop(sound::Sound sound) override;
    [[nodiscard]] bool ready() const override;

private:
    std::array<std::unique_ptr<QSoundEffect>, sound::kSoundCount> effects_;
};

// Keeps Qt Multimedia's words about a missing or lost sound server off the terminal: the
// game is silent then, which is all there is to say. Every other message passes on.
void quietenSoundServerMessages();

} // namespace audio

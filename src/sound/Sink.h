#pragma once

#include "Sound.h"

#include <QtGlobal>

namespace sound {

// Where the player's sounds go: the sound device (the audio module), or a recording in the
// tests. It is told only what to start and stop; mute and bookkeeping are the player's.
class Sink {
public:
    Sink() = default;
    Q_DISABLE_COPY_MOVE(Sink)
    virtual ~Sink() = default;

    // Plays the sound from its start: once, or round and round for a looped sound.
    virtual void play(Sound sound) = 0;
    // Silences the sound at once; nothing when it is not playing.
    virtual void stop(Sound sound) = 0;
    // Every sound is loaded and plays the moment it is asked for.
    [[nodiscard]] virtual bool ready() const = 0;
};

} // namespace sound

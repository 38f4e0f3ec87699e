#pragma once

#include "Sink.h"
#include "Sound.h"

#include <QObject>
#include <bitset>
#include <memory>

namespace sound {

// Plays the game's sounds as the game asks for them. Until a sink is given (the device,
// loaded after the first frame) and where there is none, every sound is silent. While
// muted nothing sounds; a looped sound asked for meanwhile sounds again when unmuted or
// when the device arrives, as long as its motion goes on.
class Player : public QObject {
    Q_OBJECT

public:
    explicit Player(QObject* parent = nullptr);
    ~Player() override;
    Q_DISABLE_COPY_MOVE(Player)

    // Where the sounds go from now on.
    void setSink(std::unique_ptr<Sink> sink);
    [[nodiscard]] bool hasSink() const { return sink_ != nullptr; }
    // A device is there with every sound loaded.
    [[nodiscard]] bool isReady() const { return sink_ && sink_->ready(); }

    // Plays a sound once from its start, or starts a looped one, which goes on until it is
    // stopped; a loop already running goes on as it is.
    void play(Sound sound);
    // Stops the sound, looped or not.
    void stop(Sound sound);
    // Silences every sound at once: a restart or a new task.
    void stopAll();

    void setMuted(bool muted);
    [[nodiscard]] bool isMuted() const { return muted_; }

signals:
    void mutedChanged(bool muted);

private:
    void start(Sound sound);
    // Stops what sounds, keeping the loops wanted.
    void silence();
    // Starts the loops wanted that do not sound.
    void resume();

    std::unique_ptr<Sink> sink_;
    // Loops asked for and not yet stopped, sounding or not.
    std::bitset<kSoundCount> wanted_;
    // Sounds the sink was told to play and not yet to stop.
    std::bitset<kSoundCount> started_;
    bool muted_ = false;
};

} // namespace sound

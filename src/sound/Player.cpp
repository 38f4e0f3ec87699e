/*
 * Tracks which loops are wanted and which sounds the sink was told to play, and turns requests,
 * mute and a change of sink into play and stop calls. wanted_ holds only loops, so resume() brings
 * back a motor but not a missed horn. A bit in started_ is set only while a sink exists, which is
 * why stop() and silence() use sink_ without testing it.
 */
#include "Player.h"

#include "Logging.h"

namespace sound {

namespace {

// What becomes of a sound asked for, as the log tells it.
const char* fate(bool muted, bool withSink) {
    if (muted) {
        return "muted";
    }
    return withSink ? "played" : "no device";
}

} // namespace

Player::Player(QObject* parent) : QObject(parent) {}

Player::~Player() {
    stopAll();
}

void Player::setSink(std::unique_ptr<Sink> sink) {
    // The old sink is silenced while it still exists; that clears started_, so resume() starts the
    // wanted loops on the new one.
    silence();
    sink_ = std::move(sink);
    resume();
}

void Player::play(Sound sound) {
    qCDebug(logging).noquote() << QLatin1String(nameOf(sound)) << fate(muted_, hasSink());
    if (loops(sound)) {
        wanted_.set(indexOf(sound));
        if (started_.test(indexOf(sound))) {
            return;
        }
    }
    start(sound);
}

void Player::stop(Sound sound) {
    wanted_.reset(indexOf(sound));
    if (started_.test(indexOf(sound))) {
        qCDebug(logging).noquote() << QLatin1String(nameOf(sound)) << "stopped";
        started_.reset(indexOf(sound));
        sink_->stop(sound);
    }
}

void Player::stopAll() {
    wanted_.reset();
    silence();
}

void Player::setMuted(bool muted) {
    if (muted == muted_) {
        return;
    }
    if (muted) {
        silence();
        muted_ = true;
    } else {
        // Cleared first, since start() does nothing while muted_ is set.
        muted_ = false;
        resume();
    }
    emit mutedChanged(muted_);
}

void Player::start(Sound sound) {
    if (sink_ && !muted_) {
        sink_->play(sound);
        started_.set(indexOf(sound));
    }
}

void Player::silence() {
    for (const Sound sound : allSounds()) {
        if (started_.test(indexOf(sound))) {
            started_.reset(indexOf(sound));
            sink_->stop(sound);
        }
    }
}

void Player::resume() {
    for (const Sound sound : allSounds()) {
        if (wanted_.test(indexOf(sound)) && !started_.test(indexOf(sound))) {
            start(sound);
        }
    }
}

} // namespace sound

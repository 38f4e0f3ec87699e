#pragma once

#include <QString>
#include <QtGlobal>

namespace sound {

// Whether the pupil or teacher silenced the game, remembered between runs in a small file of
// the game's own ("[sound]" with "muted=true", as an INI file) under the user's
// configuration folder. The file is read only as a regular file and within a bound; one
// that is not what the game writes counts as not muted and is replaced by what the game
// writes next, and a link, a FIFO or a device in its place is never read nor written.
class MuteMemory {
public:
    explicit MuteMemory(QString path) : path_(std::move(path)) {}

    // ~/.config/kranvik/sound.ini, or the same under $XDG_CONFIG_HOME.
    static QString standardPath();

    [[nodiscard]] bool muted() const;
    void remember(bool muted) const;

    // A larger file is not one the game wrote.
    static constexpr qsizetype kMaxBytes = 4096;

private:
    QString path_;
};

} // namespace sound

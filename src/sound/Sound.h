#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace sound {

// Every sound of the game, one for each moment a pupil should hear. Each is a recipe of
// assets/sounds.toml under the same name, built into NAME.wav.
enum class Sound {
    Motor,     // the carriage travelling along the gantry, looped while it moves
    Winch,     // the cable let down or wound up, looped while the grab moves
    GripClose, // the jaws closing
    GripOpen,  // the jaws opening
    SetDown,   // a crate coming to rest on a pile or in a hold
    Splash,    // a crate falling into the sea
    Clang,     // a crate dropped into the funnel
    Bonk,      // a command the crane cannot carry out
    Horn,      // the ship casting off
    Cheer,     // the ship sailing away
    Creak,     // the uneven ship heeling over
    Sad,       // the ship gone down
    Chime,     // a new task laid out, asked for from the ring, Enter or the panel
    Tick,      // a command added to the program while recording
};

inline constexpr std::size_t kSoundCount = 14;

inline constexpr std::array<std::string_view, kSoundCount> kSoundNames{
    "motor", "winch", "grip_close", "grip_open", "set_down", "splash", "clang",
    "bonk",  "horn",  "cheer",      "creak",     "sad",      "chime",  "tick",
};

constexpr std::size_t indexOf(Sound sound) {
    return static_cast<std::size_t>(sound);
}

// The name of its recipe and of its file.
constexpr std::string_view nameOf(Sound sound) {
    return kSoundNames.at(indexOf(sound));
}

// A looped sound plays round and round until it is stopped, so that it lasts as long as
// its motion, whatever the speed; every other sound plays once.
constexpr bool loops(Sound sound) {
    return sound == Sound::Motor || sound == Sound::Winch;
}

constexpr std::array<Sound, kSoundCount> allSounds() {
    std::array<Sound, kSoundCount> all{};
    for (std::size_t i = 0; i < kSoundCount; ++i) {
        all.at(i) = static_cast<Sound>(i);
    }
    return all;
}

} // namespace sound

#pragma once

#include "model/Commands.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The byte layout of the settings file, free of any toolkit so that it can be fuzzed on its
// own. Integers are little-endian, fields follow each other without gaps:
//   brick count (int32), maximum weight (int32), speed (int32), script window shown (uint8),
//   n (int32), n script entries of a code byte and an argument byte each.
namespace settings {

// Everything the settings file carries.
struct StoredSettings {
    std::int32_t brickCount = 0;
    std::int32_t maxWeight = 0;
    std::int32_t speed = 0;
    bool scriptVisible = false;
    std::vector<model::TCommand> script;

    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

std::vector<std::uint8_t> encodeSettings(const StoredSettings& settings);

// A settings file read as far as it goes. The three values are present in the file's order,
// each only when its bytes were all there; the script window's visibility only when the
// whole file is sound.
struct ReadSettings {
    std::optional<std::int32_t> brickCount;
    std::optional<std::int32_t> maxWeight;
    std::optional<std::int32_t> speed;
    std::optional<bool> scriptVisible;

    friend bool operator==(const ReadSettings&, const ReadSettings&) = default;
};

// Where the reader takes the file's bytes from.
struct ByteSource {
    // Fills the buffer from the next bytes and tells how many it gave: fewer only at the
    // end of the file or on a failure.
    std::function<std::size_t(std::span<std::uint8_t> into)> read;
    // Passes over the next bytes; false when the file holds fewer.
    std::function<bool(std::uint64_t count)> skip;
};

// The stored program is not given back: the game starts with the empty program in any case.
// So however long it is, only its frame is read: the entry count, the header and "початок"
// first and "кінець" last, where the file must hold them. Time and memory stay the same for
// a file of any size, and a false count costs nothing.
ReadSettings decodeSettings(const ByteSource& source);
ReadSettings decodeSettings(std::span<const std::uint8_t> bytes);

} // namespace settings

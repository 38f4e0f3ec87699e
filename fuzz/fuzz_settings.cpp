// Feeds arbitrary bytes to the settings reader as the contents of the settings file.
#include "settings/SettingsCodec.h"

#include <cstdlib>

using settings::ReadSettings;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::int32_t int32At(const std::uint8_t* data) {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = bits << 8 | data[i];
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadSettings read = settings::decodeSettings(std::span(data, size));

    // Values come in the file's order, each only when its bytes are there.
    require(read.brickCount.has_value() == (size >= 4));
    require(read.maxWeight.has_value() == (size >= 8));
    require(read.speed.has_value() == (size >= 12));
    if (!read.scriptVisible) {
        return 0;
    }
    // A sound file holds all its entries, framed by the header, "початок" and "кінець".
    require(size >= 17 && *read.scriptVisible == (data[12] != 0));
    const std::int32_t count = int32At(data + 13);
    require(count == 0 || (count >= 3 && size >= 17 + 2 * std::uint64_t(count)));
    require(count == 0 || (data[17] == 6 && data[19] == 7 && data[17 + 2 * (count - 1)] == 8));

    // What was read is written back the same, and reads back the same.
    const settings::StoredSettings stored{*read.brickCount,
                                          *read.maxWeight,
                                          *read.speed,
                                          *read.scriptVisible,
                                          {{6, 0}, {7, 0}, {8, 0}}};
    const std::vector<std::uint8_t> bytes = settings::encodeSettings(stored);
    require(bytes.size() == 23);
    require(settings::decodeSettings(bytes) == read);
    return 0;
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReadSettings read = settings::decodeSettings(std::span(data, size));

    // Values come in the file's order, and only a whole file gives the rest.
    require(!read.maxWeight || read.brickCount);
    require(!read.speed || read.maxWeight);
    require(!read.rest || read.speed);
    if (!read.rest) {
        return 0;
    }
    const std::vector<settings::StoredEntry>& script = read.rest->script;
    require(script.empty() || settings::hasSkeletonShape(script));
    require(size >= 17 + 2 * script.size());

    // What was read is written back the same, and reads back the same.
    const settings::StoredSettings stored{*read.brickCount, *read.maxWeight, *read.speed,
                                          read.rest->scriptVisible, script};
    const std::vector<std::uint8_t> bytes = settings::encodeSettings(stored);
    require(bytes.size() == 17 + 2 * script.size());
    require(settings::decodeSettings(bytes) == read);
    return 0;
}

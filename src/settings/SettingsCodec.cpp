/*
 * Converts settings to and from the flat little-endian layout of the settings file. Encoding
 * appends each field in file order to one vector. Decoding pulls bytes through the read and skip
 * callbacks of a ByteSource, so an open file and a span in memory share one parser. The take
 * helpers consume bytes strictly in sequence and return nothing on a short read, after which
 * decoding stops because later fields would no longer line up.
 */
#include "SettingsCodec.h"

#include <algorithm>
#include <array>

namespace settings {

namespace {

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

std::optional<std::int32_t> takeInt32(const ByteSource& source) {
    std::array<std::uint8_t, 4> bytes{};
    if (source.read(bytes) != bytes.size()) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The first byte is the lowest: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300.
        bits |= std::uint32_t{bytes[i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

std::optional<std::uint8_t> takeByte(const ByteSource& source) {
    std::array<std::uint8_t, 1> byte{};
    if (source.read(byte) != byte.size()) {
        return std::nullopt;
    }
    return byte[0];
}

std::optional<model::TCommand> takeEntry(const ByteSource& source) {
    std::array<std::uint8_t, 2> bytes{};
    if (source.read(bytes) != bytes.size()) {
        return std::nullopt;
    }
    return model::TCommand{bytes[0], bytes[1]};
}

// The first two entries and the last, the ones between passed over.
bool hasSkeletonFrame(const ByteSource& source, std::int32_t count) {
    if (count == 0) {
        return true; // no script at all: the game makes the skeleton
    }
    // A negative count from a damaged file ends here too, so the subtraction below cannot go under
    // zero.
    if (count < 3) {
        return false;
    }
    const std::optional<model::TCommand> header = takeEntry(source);
    const std::optional<model::TCommand> begin = header ? takeEntry(source) : std::nullopt;
    // An empty begin also covers a missing header, so neither is dereferenced without a value. The
    // count is widened before doubling: 5 entries skip 4 bytes, and 2147483647 entries skip
    // 4294967288, which would not fit an int32.
    if (!begin || header->Code != model::cmdHeader || begin->Code != model::cmdBegin ||
        !source.skip(2 * (std::uint64_t(count) - 3))) {
        return false;
    }
    const std::optional<model::TCommand> end = takeEntry(source);
    return end && end->Code == model::cmdEnd;
}

} // namespace

std::vector<std::uint8_t> encodeSettings(const StoredSettings& settings) {
    std::vector<std::uint8_t> out;
    // Four int32 fields and the flag byte make 17 bytes, and each entry adds two.
    out.reserve(17 + 2 * settings.script.size());
    putInt32(out, settings.brickCount);
    putInt32(out, settings.maxWeight);
    putInt32(out, settings.speed);
    out.push_back(settings.scriptVisible ? 1 : 0);
    putInt32(out, static_cast<std::int32_t>(settings.script.size()));
    for (const model::TCommand& entry : settings.script) {
        out.push_back(entry.Code);
        out.push_back(entry.Arg);
    }
    return out;
}

ReadSettings decodeSettings(const ByteSource& source) {
    ReadSettings read;
    // The assignments inside the condition keep what was read before a failure: a file of 10 bytes
    // yields the first two values and leaves speed empty.
    if (!(read.brickCount = takeInt32(source)) || !(read.maxWeight = takeInt32(source)) ||
        !(read.speed = takeInt32(source))) {
        return read;
    }
    const std::optional<std::uint8_t> visible = takeByte(source);
    const std::optional<std::int32_t> count = visible ? takeInt32(source) : std::nullopt;
    if (count && hasSkeletonFrame(source, *count)) {
        read.scriptVisible = *visible != 0;
    }
    return read;
}

ReadSettings decodeSettings(std::span<const std::uint8_t> bytes) {
    // Both callbacks share the parameter as their cursor, shrinking it from the front; it outlives
    // them because decoding finishes within this call.
    return decodeSettings({[&bytes](std::span<std::uint8_t> into) {
                               const std::size_t n = std::min(into.size(), bytes.size());
                               std::copy_n(bytes.begin(), n, into.begin());
                               bytes = bytes.subspan(n);
                               return n;
                           },
                           [&bytes](std::uint64_t count) {
                               if (count > bytes.size()) {
                                   return false;
                               }
                               bytes = bytes.subspan(static_cast<std::size_t>(count));
                               return true;
                           }});
}

} // namespace settings

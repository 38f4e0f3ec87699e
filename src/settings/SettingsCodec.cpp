#include "SettingsCodec.h"

#include <algorithm>
#include <array>

namespace settings {

namespace {

// The codes of the fixed lines; 0 to 5 are the crane commands.
constexpr std::uint8_t codeHeader = 6;
constexpr std::uint8_t codeBegin = 7;
constexpr std::uint8_t codeEnd = 8;
constexpr std::uint8_t lastCraneCode = 5;

// Entries read per step: a false count costs at most this much before the file runs out.
constexpr std::size_t entriesPerChunk = 4096;

void putInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
}

std::optional<std::int32_t> takeInt32(const ByteSource& source) {
    std::array<std::uint8_t, 4> bytes{};
    if (source(bytes) != bytes.size()) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bits |= std::uint32_t{bytes[i]} << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

std::optional<std::uint8_t> takeByte(const ByteSource& source) {
    std::array<std::uint8_t, 1> byte{};
    if (source(byte) != byte.size()) {
        return std::nullopt;
    }
    return byte[0];
}

std::optional<std::vector<StoredEntry>> takeEntries(const ByteSource& source, std::int32_t count) {
    if (count < 0) {
        return std::nullopt;
    }
    std::vector<StoredEntry> entries;
    std::vector<std::uint8_t> chunk;
    auto left = static_cast<std::size_t>(count);
    while (left > 0) {
        const std::size_t step = std::min(left, entriesPerChunk);
        chunk.resize(2 * step);
        if (source(chunk) != chunk.size()) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < step; ++i) {
            entries.push_back({chunk[2 * i], chunk[2 * i + 1]});
        }
        left -= step;
    }
    return entries;
}

} // namespace

std::vector<std::uint8_t> encodeSettings(const StoredSettings& settings) {
    std::vector<std::uint8_t> out;
    out.reserve(17 + 2 * settings.script.size());
    putInt32(out, settings.brickCount);
    putInt32(out, settings.maxWeight);
    putInt32(out, settings.speed);
    out.push_back(settings.scriptVisible ? 1 : 0);
    putInt32(out, static_cast<std::int32_t>(settings.script.size()));
    for (const StoredEntry& entry : settings.script) {
        out.push_back(entry.code);
        out.push_back(entry.arg);
    }
    return out;
}

ReadSettings decodeSettings(const ByteSource& source) {
    ReadSettings read;
    if (!(read.brickCount = takeInt32(source)) || !(read.maxWeight = takeInt32(source)) ||
        !(read.speed = takeInt32(source))) {
        return read;
    }
    const std::optional<std::uint8_t> visible = takeByte(source);
    const std::optional<std::int32_t> count = visible ? takeInt32(source) : std::nullopt;
    if (!count) {
        return read;
    }
    std::optional<std::vector<StoredEntry>> script = takeEntries(source, *count);
    if (!script || (!script->empty() && !hasSkeletonShape(*script))) {
        return read;
    }
    read.rest = ReadSettings::Rest{*visible != 0, std::move(*script)};
    return read;
}

ReadSettings decodeSettings(std::span<const std::uint8_t> bytes) {
    return decodeSettings([&bytes](std::span<std::uint8_t> into) {
        const std::size_t n = std::min(into.size(), bytes.size());
        std::copy_n(bytes.begin(), n, into.begin());
        bytes = bytes.subspan(n);
        return n;
    });
}

bool hasSkeletonShape(std::span<const StoredEntry> script) {
    if (script.size() < 3 || script[0].code != codeHeader || script[1].code != codeBegin ||
        script.back().code != codeEnd) {
        return false;
    }
    return std::all_of(script.begin() + 2, script.end() - 1,
                       [](const StoredEntry& entry) { return entry.code <= lastCraneCode; });
}

} // namespace settings

#include "ArtworkCacheChecksum.h"

#include <array>
#include <bit>
#include <cstring>

namespace controls {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87U;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FU;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9U;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63U;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5U;

std::uint64_t word(const std::uint8_t* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t mix(std::uint64_t lane, std::uint64_t value) {
    return std::rotl(lane + value * kPrime2, 31) * kPrime1;
}

std::uint64_t merge(std::uint64_t sum, std::uint64_t lane) {
    return (sum ^ mix(0, lane)) * kPrime1 + kPrime4;
}

} // namespace

std::uint64_t artworkChecksum(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* const end = at + bytes.size();
    std::uint64_t sum = kPrime5;
    // Four independent lanes keep the processor's multipliers busy.
    if (bytes.size() >= 32) {
        std::array<std::uint64_t, 4> lanes{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
        for (; end - at >= 32; at += 32) {
            for (std::size_t i = 0; i < lanes.size(); ++i) {
                lanes[i] = mix(lanes[i], word(at + 8 * i));
            }
        }
        sum = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) +
              std::rotl(lanes[3], 18);
        for (const std::uint64_t lane : lanes) {
            sum = merge(sum, lane);
        }
    }
    sum += bytes.size();
    for (; end - at >= 8; at += 8) {
        sum = std::rotl(sum ^ mix(0, word(at)), 27) * kPrime1 + kPrime4;
    }
    for (; at < end; ++at) {
        sum = std::rotl(sum ^ (*at * kPrime5), 11) * kPrime1;
    }
    // Every bit of the input reaches every bit of the result.
    sum ^= sum >> 33;
    sum *= kPrime2;
    sum ^= sum >> 29;
    sum *= kPrime3;
    sum ^= sum >> 32;
    return sum;
}

} // namespace controls

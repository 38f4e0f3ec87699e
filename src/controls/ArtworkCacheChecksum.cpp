/*
 * Sums a byte span into 64 bits with one template that runs over either of two interchangeable
 * engines. The engine takes the input in 64-byte stripes and is stirred after each sixteenth; its
 * lanes are then folded into one word, the leftover words and bytes follow, and a last mix spreads
 * the bits. Both engines must leave identical lanes after the same calls, so a change to take or
 * stir in one belongs in the other too.
 */
#include "ArtworkCacheChecksum.h"

#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace controls {

namespace {

constexpr std::size_t kLanes = 8;
constexpr std::size_t kStripe = 8 * kLanes;
constexpr std::size_t kStripesPerBlock = 16;

using Lanes = std::array<std::uint64_t, kLanes>;

// The lanes' starting values, then the constants of a block's stripes (stripe n mixes with
// words n .. n + 7) and those that stir the lanes after it: well-spread words from a
// SplitMix64 sequence.
constexpr std::size_t kStartAt = 0;
constexpr std::size_t kMixAt = kLanes;
constexpr std::size_t kStirAt = kMixAt + kStripesPerBlock;
// 32 words: 8 to start, 16 to mix, 8 to stir. A block's last stripe (15) mixes with words 23 to
// 30, so it runs on into the stirring words but stays inside the table.
constexpr std::array<std::uint64_t, kStirAt + kLanes> kConstants = [] {
    std::array<std::uint64_t, kStirAt + kLanes> words{};
    std::uint64_t state = 0x4B72616E76696B21U;
    for (std::uint64_t& word : words) {
        state += 0x9E3779B97F4A7C15U;
        std::uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
        word = z ^ (z >> 31);
    }
    return words;
}();

// Stirring multiplies by a 32-bit prime, which the vector unit does in two halves.
constexpr std::uint64_t kStir = 0x9E3779B1U;

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87U;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FU;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9U;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63U;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5U;

// Copied because the bytes may lie at any alignment. The word is in the machine's own byte order,
// so sums differ between little-endian and big-endian machines.
std::uint64_t word(const std::uint8_t* at) {
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t mix(std::uint64_t value) {
    return std::rotl(value * kPrime2, 31) * kPrime1;
}

class ByWords {
public:
    ByWords() { std::memcpy(lanes_.data(), &kConstants[kStartAt], sizeof lanes_); }

    void take(const std::uint8_t* stripe, const std::uint64_t* mixing) {
        for (std::size_t i = 0; i < kLanes; ++i) {
            const std::uint64_t data = word(stripe + 8 * i);
            const std::uint64_t mixed = data ^ mixing[i];
            // i ^ 1 pairs lanes 0 and 1, 2 and 3 and so on, which keeps both within one 128-bit
            // register for BySse2.
            lanes_[i ^ 1] += data;
            lanes_[i] += (mixed & 0xFFFFFFFFU) * (mixed >> 32);
        }
    }

    void stir(const std::uint64_t* stirring) {
        for (std::size_t i = 0; i < kLanes; ++i) {
            // Multiplying carries bits only upwards, so the shift first brings the top 17 down to
            // where they can affect the whole lane.
            const std::uint64_t lane = lanes_[i] ^ (lanes_[i] >> 47) ^ stirring[i];
            lanes_[i] = lane * kStir;
        }
    }

    [[nodiscard]] Lanes lanes() const { return lanes_; }

private:
    Lanes lanes_{};
};

#ifdef __SSE2__

// The same steps as ByWords, two lanes to a register.
class BySse2 {
public:
    BySse2() {
        for (std::size_t i = 0; i < kPairs; ++i) {
            pairs_[i].lanes = load(&kConstants[kStartAt + 2 * i]);
        }
    }

    void take(const std::uint8_t* stripe, const std::uint64_t* mixing) {
        for (std::size_t i = 0; i < kPairs; ++i) {
            const __m128i data = load(stripe + 16 * i);
            const __m128i mixed = _mm_xor_si128(data, load(mixing + 2 * i));
            // _mm_mul_epu32 reads only the low 32 bits of each 64-bit lane, so the high halves are
            // moved there; what lands in the other positions is ignored.
            const __m128i highHalves = _mm_shuffle_epi32(mixed, _MM_SHUFFLE(0, 3, 0, 1));
            const __m128i products = _mm_mul_epu32(mixed, highHalves);
            // Swaps the two 64-bit words, the counterpart of i ^ 1 in ByWords.
            const __m128i swapped = _mm_shuffle_epi32(data, _MM_SHUFFLE(1, 0, 3, 2));
            pairs_[i].lanes = _mm_add_epi64(pairs_[i].lanes, _mm_add_epi64(products, swapped));
        }
    }

    void stir(const std::uint64_t* stirring) {
        const __m128i prime = _mm_set1_epi32(static_cast<int>(kStir));
        for (std::size_t i = 0; i < kPairs; ++i) {
            __m128i lane = _mm_xor_si128(pairs_[i].lanes, _mm_srli_epi64(pairs_[i].lanes, 47));
            lane = _mm_xor_si128(lane, load(stirring + 2 * i));
            const __m128i low = _mm_mul_epu32(lane, prime);
            const __m128i high =
                _mm_mul_epu32(_mm_shuffle_epi32(lane, _MM_SHUFFLE(2, 3, 0, 1)), prime);
            // lane * prime modulo 2^64 is low * prime plus high * prime shifted up by 32; the bits
            // shifted out are those the scalar product loses to overflow.
            pairs_[i].lanes = _mm_add_epi64(low, _mm_slli_epi64(high, 32));
        }
    }

    [[nodiscard]] Lanes lanes() const {
        Lanes lanes{};
        for (std::size_t i = 0; i < kPairs; ++i) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&lanes[2 * i]), pairs_[i].lanes);
        }
        return lanes;
    }

private:
    static constexpr std::size_t kPairs = kLanes / 2;

    static __m128i load(const void* at) { return _mm_loadu_si128(static_cast<const __m128i*>(at)); }

    // Wrapped, as a container drops the vector type's alignment attribute.
    struct Pair {
        __m128i lanes;
    };
    std::array<Pair, kPairs> pairs_{};
};

#endif

template <typename Engine> std::uint64_t checksum(std::span<const std::uint8_t> bytes) {
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* const end = at + bytes.size();
    Engine engine;
    std::size_t stripe = 0;
    // 1100 bytes give 17 stripes (1088 bytes) with one stir after the 16th, then one word and 4
    // single bytes. A block left incomplete is not stirred.
    for (; end - at >= static_cast<std::ptrdiff_t>(kStripe); at += kStripe) {
        engine.take(at, &kConstants[kMixAt + stripe]);
        if (++stripe == kStripesPerBlock) {
            engine.stir(&kConstants[kStirAt]);
            stripe = 0;
        }
    }

    // The length goes in first, so it counts as well as the content. An empty span skips the loops
    // over bytes and gets its sum from the starting lanes alone.
    std::uint64_t sum = bytes.size() * kPrime5;
    for (const std::uint64_t lane : engine.lanes()) {
        // Multiplying between lanes makes their order matter, which a plain sum or xor would not.
        sum = (sum ^ mix(lane)) * kPrime1 + kPrime4;
    }
    for (; end - at >= 8; at += 8) {
        sum = std::rotl(sum ^ mix(word(at)), 27) * kPrime1 + kPrime4;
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

} // namespace

std::uint64_t artworkChecksum(std::span<const std::uint8_t> bytes) {
#ifdef __SSE2__
    return checksum<BySse2>(bytes);
#else
    return checksum<ByWords>(bytes);
#endif
}

std::uint64_t artworkChecksumByWords(std::span<const std::uint8_t> bytes) {
    return checksum<ByWords>(bytes);
}

} // namespace controls

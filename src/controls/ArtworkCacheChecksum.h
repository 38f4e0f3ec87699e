#pragma once

#include <cstdint>
#include <span>

namespace controls {

// A fast 64-bit checksum of the cached pixels, so that a file whose pixels were changed or
// damaged after it was written is drawn anew rather than shown. It guards against
// accidents, not against intent. Eight lanes each take one word of every 64 bytes, mixed
// with a constant that depends on the word's place, as the product of its two halves; the
// word itself goes whole into its neighbour lane, so a zero half loses nothing. Every
// kilobyte the lanes are stirred, so blocks cannot swap places unnoticed. The vector unit
// takes two lanes at a time where the processor has SSE2.
[[nodiscard]] std::uint64_t artworkChecksum(std::span<const std::uint8_t> bytes);

// The same sum a word at a time, as processors without SSE2 take it.
[[nodiscard]] std::uint64_t artworkChecksumByWords(std::span<const std::uint8_t> bytes);

} // namespace controls

#pragma once

namespace model {

// The harbour's fourteen columns, numbered 1 to 14 from left to right: the quay, open
// water, the two holds either side of the ship's funnel, and open water again.
constexpr int kColumnCount = 14;

constexpr bool isQuay(int position) {
    return position >= 1 && position <= 3;
}
constexpr bool isHold(int position) {
    return (position >= 5 && position <= 7) || (position >= 9 && position <= 11);
}
constexpr bool isFunnel(int position) {
    return position == 8;
}
constexpr bool isSea(int position) {
    return !isQuay(position) && !isHold(position) && !isFunnel(position);
}

} // namespace model

#pragma once

namespace model {

// The harbour's fourteen columns, numbered 1 to 14 from left to right: the quay, open
// water, the two holds either side of the ship's funnel, and open water again.
constexpr int kColumnCount = 14;

constexpr bool IsQuay(int position) {
    return position >= 1 && position <= 3;
}
constexpr bool IsHold(int position) {
    return (position >= 5 && position <= 7) || (position >= 9 && position <= 11);
}
constexpr bool IsFunnel(int position) {
    return position == 8;
}
constexpr bool IsSea(int position) {
    return !IsQuay(position) && !IsHold(position) && !IsFunnel(position);
}

} // namespace model

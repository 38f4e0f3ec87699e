#pragma once

namespace model {

// The harbour's fourteen columns, numbered 1 to 14 from left to right: the quay, open
// water, the two holds either side of the ship's funnel, and open water again.
constexpr int kColumnCount = 14;
// The holds, each three columns, with the funnel's column between them.
constexpr int kLeftHoldFirst = 5;
constexpr int kLeftHoldLast = 7;
constexpr int kFunnel = 8;
constexpr int kRightHoldFirst = 9;
constexpr int kRightHoldLast = 11;

constexpr bool isQuay(int position) {
    return position >= 1 && position <= 3;
}
constexpr bool isHold(int position) {
    return (position >= kLeftHoldFirst && position <= kLeftHoldLast) ||
           (position >= kRightHoldFirst && position <= kRightHoldLast);
}
constexpr bool isFunnel(int position) {
    return position == kFunnel;
}
constexpr bool isSea(int position) {
    return !isQuay(position) && !isHold(position) && !isFunnel(position);
}

} // namespace model

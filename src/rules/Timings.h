#pragma once

namespace rules {

// How long each paced moment of the game lasts at the normal speed, in milliseconds, each
// written once. The speed setting scales the paced ones; the blinking and the waves keep
// their own beat.
namespace timings {

// A program's "початок": a breath before the first command.
inline constexpr int kProgramStart = 500;
// One 15-pixel step of the hook or its carriage.
inline constexpr int kHookStep = 50;
// One step of a crate falling into the sea or the funnel.
inline constexpr int kFallStep = 20;
// The funnel's and the splash's pause once the crate is in.
inline constexpr int kAfterImpact = 100;
// One step of the ship sailing off or going down.
inline constexpr int kVoyageStep = 50;
// Half a blink of the bollard and the ring.
inline constexpr int kBlink = 500;
// One frame of the waves.
inline constexpr int kWaves = 100;

} // namespace timings
} // namespace rules

#pragma once

#include <chrono>
#include <functional>

namespace bench {

// Runs a local event loop for `ms` milliseconds, ended by a precise single-shot timer.
void spin(int ms);

// Runs the event loop until `done` holds, looking every few milliseconds; false if it
// still does not after `timeout`.
bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);

} // namespace bench

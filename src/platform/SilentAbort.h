#pragma once

#include <utility>

namespace platform {

// Thrown by a wait when the program is closing, or by an action that resets the scene
// on the pupil's request: it unwinds the running action and is dropped quietly at the
// entry point from the event loop.
struct SilentAbort {};

// Every entry point from the event loop (event handlers, slots, timer callbacks) runs its
// body through this, so that no exception ever crosses a Qt frame.
template <typename Body> void runGuarded(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (const SilentAbort&) {
        // The action has already restored its state on the way out.
    }
}

} // namespace platform

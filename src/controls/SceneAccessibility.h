#pragma once

namespace controls {

struct Scene;

// Gives every control of the scene that a pupil can use a name and description, in the
// game's language, that a screen reader announces; the pictures of the harbour stay scenery.
void describeForScreenReaders(Scene& scene);

} // namespace controls

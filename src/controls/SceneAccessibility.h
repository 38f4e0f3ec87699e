#pragma once

#include <QtCore/qnamespace.h>

namespace controls {

struct Scene;

// Presses the button that has the keyboard focus, wherever it is: a key the game gives no
// other meaning. Space presses it too where the window leaves Space to the focus.
inline constexpr Qt::Key kPressKey = Qt::Key_F2;
// Reads the whole scene out, wherever the focus is in the game: a key the game gives no
// other meaning.
inline constexpr Qt::Key kSceneKey = Qt::Key_F3;

// Gives every control of the scene that a pupil can use a name and description, in the
// game's language, that a screen reader announces; the pictures of the harbour stay scenery.
void describeForScreenReaders(Scene& scene);

} // namespace controls

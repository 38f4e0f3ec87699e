#pragma once

#include <QFont>

namespace controls {

// The faces the scene was designed with, mapped to installed fonts with Cyrillic letters.
enum class Face { SansSerif, Arial, CourierNew, ComicSans };

// A font of the face with the given character height in pixels.
QFont uiFont(Face face, int pixelHeight, bool bold = false);

} // namespace controls

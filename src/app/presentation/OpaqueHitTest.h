#pragma once

#include <QPoint>

namespace platform {
class ImageControl;
}

namespace app {

// A point belongs to the picture only where its third frame (the hit shape) differs from
// the transparent colour of the frame now shown.
bool OpaqueHitTest(const platform::ImageControl& image, QPoint local);

} // namespace app

/*
 * Decides whether a point hits a picture by comparing one pixel of frame 2 with the transparent
 * colour; a picture with two frames or fewer, or with no transparent colour, is hit everywhere.
 */
#include "OpaqueHitTest.h"

#include "platform/ImageControl.h"

namespace app {

bool OpaqueHitTest(const platform::ImageControl& image, QPoint local) {
    constexpr int kHitShapeFrame = 2;
    if (image.frameCount() <= kHitShapeFrame) {
        return true;
    }
    const QColor pixel = image.picture().pixelColor(kHitShapeFrame, local);
    const auto transparent = image.transparentColor();
    return !(transparent && pixel == *transparent);
}

} // namespace app

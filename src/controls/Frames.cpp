/*
 * Resolves frame codes against an image's current frame and frame count, and shows the result on
 * animated images.
 */
#include "Frames.h"

#include "platform/ImageControl.h"

namespace controls {

int FrameIndex(const platform::ImageControl& image, int code) {
    const int count = image.frameCount();
    const int current = image.currentFrame();
    if (code >= 0) {
        return code;
    }
    if (code == frPrev) {
        return current == 0 ? count - 1 : current - 1;
    }
    if (code == frNext) {
        return current < count - 1 ? current + 1 : 0;
    }
    // With 12 frames, frLast (-3) gives 12 + 2 - 3 = 11, and -4 gives 10.
    return count + 2 + code;
}

void SetFrame(platform::ImageControl& image, int code) {
    if (image.isAnimated()) {
        image.setCurrentFrame(FrameIndex(image, code));
    }
}

} // namespace controls

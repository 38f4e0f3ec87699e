#pragma once

namespace platform {
class ImageControl;
}

namespace controls {

// Frames named relative to the current one.
enum FrameCode : int { frPrev = -1, frNext = -2, frLast = -3 };

// The frame that `code` names: itself when it is 0 or more; frPrev and frNext step
// around the ends; −3 and below count from the end (frLast is the last frame).
int FrameIndex(const platform::ImageControl& image, int code);

// Shows a frame at once; a picture that is not animated is left alone.
void SetFrame(platform::ImageControl& image, int code);

} // namespace controls

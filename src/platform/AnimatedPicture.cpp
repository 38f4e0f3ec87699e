#include "AnimatedPicture.h"

#include <cmath>

namespace platform {

AnimatedPicture::AnimatedPicture(QList<Frame> frames, QSize logicalSize)
    : frames_(std::move(frames)), size_(logicalSize) {}

const QImage& AnimatedPicture::frameImage(int frame) const {
    return frames_.at(frame).image;
}

int AnimatedPicture::delay(int frame) const {
    return frames_.at(frame).delayMs;
}

std::optional<QColor> AnimatedPicture::transparentColor(int frame) const {
    if (frame < 0 || frame >= frameCount()) {
        return std::nullopt;
    }
    return frames_.at(frame).transparentColor;
}

QColor AnimatedPicture::pixelColor(int frame, QPoint logical) const {
    const QImage& image = frameImage(frame);
    const qreal ratio = image.devicePixelRatio();
    // The centre of the logical pixel, in device pixels.
    const QPoint device(static_cast<int>(std::floor((logical.x() + 0.5) * ratio)),
                        static_cast<int>(std::floor((logical.y() + 0.5) * ratio)));
    if (!image.rect().contains(device)) {
        return {};
    }
    const QColor colour = image.pixelColor(device);
    if (colour.alpha() < 128) {
        return frames_.at(frame).transparentColor.value_or(QColor());
    }
    return {colour.red(), colour.green(), colour.blue()};
}

} // namespace platform

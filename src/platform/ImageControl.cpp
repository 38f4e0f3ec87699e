#include "ImageControl.h"

#include "DevicePixels.h"

#include <QPainter>
#include <algorithm>

namespace platform {

ImageControl::ImageControl(ControlHost& host) : GraphicControl(host) {}

void ImageControl::setPicture(AnimatedPicture picture) {
    picture_ = std::move(picture);
    animated_ = true;
    currentFrame_ = picture_.isEmpty() ? -1 : 0;
    fitToPicture();
    update();
}

void ImageControl::setBitmap(const QImage& bitmap, std::optional<QColor> transparentColor) {
    const QSize logical = (QSizeF(bitmap.size()) / bitmap.devicePixelRatio()).toSize();
    picture_ = AnimatedPicture({{bitmap, 0, transparentColor}}, logical);
    animated_ = false;
    currentFrame_ = 0;
    fitToPicture();
    update();
}

void ImageControl::setCurrentFrame(int frame) {
    frame = std::clamp(frame, -1, frameCount() - 1);
    if (frame == currentFrame_) {
        return;
    }
    const int shown = currentFrame_;
    currentFrame_ = frame;
    if (isVisible()) {
        update(changedArea(shown, frame));
    }
}

QRegion ImageControl::changedArea(int from, int to) const {
    // Frames painted where the picture lies pixel for pixel: only the pixels that differ
    // change on screen. A stretched picture or another fill colour changes it all.
    const bool pixelForPixel = !stretch_ || localRect().size() == picture_.size();
    const bool sameFill =
        transparent_ || picture_.transparentColor(from) == picture_.transparentColor(to);
    if (from < 0 || to < 0 || !pixelForPixel || !sameFill) {
        return localRect();
    }
    return picture_.difference(from, to);
}

std::optional<QColor> ImageControl::transparentColor() const {
    return picture_.transparentColor(currentFrame_);
}

void ImageControl::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    fitToPicture();
}

void ImageControl::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageControl::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void ImageControl::fitToPicture() {
    if (autoSize_ && !picture_.isEmpty()) {
        resize(picture_.size());
    }
}

bool ImageControl::isOpaque() const {
    // A frame not yet fetched is not fetched to answer.
    if (!picture_.isFetched(currentFrame_) ||
        !QRect(QPoint(0, 0), picture_.size()).contains(localRect()) ||
        (stretch_ && localRect().size() != picture_.size())) {
        return false;
    }
    return (!transparent_ && transparentColor()) ||
           !picture_.frameImage(currentFrame_).hasAlphaChannel();
}

void ImageControl::paint(QPainter& painter) {
    if (currentFrame_ < 0) {
        return;
    }
    if (!transparent_) {
        if (auto colour = transparentColor()) {
            painter.fillRect(QRect(QPoint(0, 0), picture_.size()), *colour);
        }
    }
    const QImage& image = picture_.frameImage(currentFrame_);
    if (stretch_ && localRect().size() != picture_.size()) {
        painter.drawImage(localRect(), image);
    } else {
        drawAtDevicePixels(painter, QPoint(0, 0), image);
    }
}

} // namespace platform

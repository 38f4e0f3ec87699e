#include "ImageControl.h"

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
    currentFrame_ = frame;
    update();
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
    if (stretch_) {
        painter.drawImage(localRect(), image);
    } else {
        painter.drawImage(QPoint(0, 0), image);
    }
}

} // namespace platform

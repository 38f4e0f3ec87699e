/*
 * Paints one frame of a picture at a time and keeps repaints small. A frame change asks the host
 * to repaint only the pixels that differ where the frames lie unscaled; painting then lays down
 * the fill colour unless the control is transparent, and copies opaque rows apart from those that
 * need blending. The opaque area must never exceed what painting covers, since the host may skip
 * what lies beneath it.
 */
#include "ImageControl.h"

#include "DevicePixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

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
    // With a frame count of 0 both bounds are −1, so every request ends at −1.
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

QRect ImageControl::opaqueArea() const {
    // A frame not yet fetched is not fetched to answer.
    if (!picture_.isFetched(currentFrame_) || (stretch_ && localRect().size() != picture_.size())) {
        return {};
    }
    const QRect filled = !transparent_ && transparentColor() ? QRect(QPoint(0, 0), picture_.size())
                                                             : picture_.opaqueRows(currentFrame_);
    // The picture can be larger than the control, whose own rectangle is the limit of what it may
    // claim.
    return filled & localRect();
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
        return;
    }
    const QRect rows = picture_.opaqueRows(currentFrame_);
    const qreal ratio = image.devicePixelRatio();
    if (!image.hasAlphaChannel() || image.depth() != 32 || rows.isEmpty() ||
        ratio != std::floor(ratio)) {
        drawAtDevicePixels(painter, QPoint(0, 0), image);
        return;
    }
    // The rows without see-through pixels, seen as a bitmap without alpha over the same bytes,
    // are copied row by row; only the rest is blended pixel by pixel.
    const auto scale = static_cast<int>(ratio);
    QImage opaque(image.constScanLine(rows.top() * scale), image.width(), rows.height() * scale,
                  image.bytesPerLine(), QImage::Format_RGB32);
    opaque.setDevicePixelRatio(ratio);
    drawAtDevicePixels(painter, rows.topLeft(), opaque);
    const QRect whole(QPoint(0, 0), picture_.size());
    // QRect corners are inclusive, hence the −1 and +1: opaque rows 10 to 19 of a picture 30 high
    // leave 0 to 9 and 20 to 29. Where the opaque rows reach an edge, that rest is empty and
    // skipped.
    for (const QRect& rest : {QRect(whole.topLeft(), QPoint(whole.right(), rows.top() - 1)),
                              QRect(QPoint(0, rows.bottom() + 1), whole.bottomRight())}) {
        if (!rest.isEmpty()) {
            painter.save();
            // Intersecting keeps whatever clip the painter already has, and restoring it lets the
            // second strip start from that same clip.
            painter.setClipRect(rest, Qt::IntersectClip);
            drawAtDevicePixels(painter, QPoint(0, 0), image);
            painter.restore();
        }
    }
}

} // namespace platform

/*
 * Renders an SVG strip into one premultiplied image and cuts such an image into frames without
 * copying pixels. The two drawings differ in rounding: drawFrames rounds up each frame, drawWhole
 * the strip as a whole. Only the first suits cutFrames, which needs equal whole-pixel widths.
 */
#include "SvgStrip.h"

#include <QPainter>
#include <cmath>
#include <stdexcept>

namespace controls {

namespace {

int devicePixels(qreal logical, qreal ratio) {
    return static_cast<int>(std::ceil(logical * ratio));
}

// The renderer's whole SVG drawn over `logical` (in device independent pixels) of an image
// of `pixels` device pixels.
QImage draw(QSvgRenderer& renderer, QSize pixels, QSizeF logical, qreal ratio) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined pixels, and the SVG need not cover them.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), logical));
    return image;
}

// The heap copy shares the pixels and keeps them alive until the cleanup function deletes it with
// the view's last copy. Offsets assume 4 bytes a pixel.
QImage view(const QImage& image, QRect area) {
    auto* owner = new QImage(image);
    QImage part(
        owner->constScanLine(area.top()) + area.left() * sizeof(QRgb), area.width(), area.height(),
        owner->bytesPerLine(), owner->format(),
        [](void* shared) { delete static_cast<QImage*>(shared); }, owner);
    // An image made over raw memory starts at ratio 1.
    part.setDevicePixelRatio(owner->devicePixelRatio());
    return part;
}

} // namespace

SvgStrip::SvgStrip(const QString& path, QSize frameSize, int frameCount)
    : renderer_(path), frameSize_(frameSize), frameCount_(frameCount) {
    if (!renderer_.isValid()) {
        throw std::runtime_error("missing artwork: " + path.toStdString());
    }
    // Replaces the file's own view box, so frame sizes are in the caller's units.
    renderer_.setViewBox(QRectF(0, 0, frameSize.width() * frameCount, frameSize.height()));
}

QSize SvgStrip::framesSize(QSize frameSize, int frameCount, qreal ratio) {
    // At ratio 1.25, four frames 21 wide take 27 × 4 = 108 pixels; wholeSize gives 105.
    return {devicePixels(frameSize.width(), ratio) * frameCount,
            devicePixels(frameSize.height(), ratio)};
}

QSize SvgStrip::wholeSize(QSize frameSize, int frameCount, qreal ratio) {
    return {devicePixels(frameSize.width() * frameCount, ratio),
            devicePixels(frameSize.height(), ratio)};
}

// The strip is drawn once rather than frame by frame: drawing a window of the SVG still
// strokes and fills every shape in it.
QImage SvgStrip::drawFrames(qreal ratio) {
    const QSize pixels = framesSize(frameSize_, frameCount_, ratio);
    // Those 108 pixels are 86.4 logical units, over which the 84 of the view box are stretched.
    return draw(renderer_, pixels, QSizeF(pixels) / ratio, ratio);
}

QImage SvgStrip::drawWhole(qreal ratio) {
    const QSizeF logical(frameSize_.width() * frameCount_, frameSize_.height());
    return draw(renderer_, wholeSize(frameSize_, frameCount_, ratio), logical, ratio);
}

QList<QImage> cutFrames(const QImage& drawing, int frameCount) {
    // The count must be above zero. With 108 pixels and four frames, cuts fall at 0, 27, 54 and
    // 81.
    const int width = drawing.width() / frameCount;
    QList<QImage> frames;
    for (int i = 0; i < frameCount; ++i) {
        frames.append(view(drawing, QRect(i * width, 0, width, drawing.height())));
    }
    return frames;
}

} // namespace controls

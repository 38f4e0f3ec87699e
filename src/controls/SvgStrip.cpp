#include "SvgStrip.h"

#include <QPainter>
#include <cmath>
#include <stdexcept>

namespace controls {

namespace {

QSize devicePixels(QSizeF logical, qreal ratio) {
    return {static_cast<int>(std::ceil(logical.width() * ratio)),
            static_cast<int>(std::ceil(logical.height() * ratio))};
}

// The renderer's whole SVG drawn over `logical` (in device independent pixels) of an image
// of `pixels` device pixels.
QImage draw(QSvgRenderer& renderer, QSize pixels, QSizeF logical, qreal ratio) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), logical));
    return image;
}

// A read-only image of `area` of `image` that shares its pixels rather than copying them;
// `image` lives as long as any such view.
QImage view(const QImage& image, QRect area) {
    Q_ASSERT(image.rect().contains(area));
    auto* owner = new QImage(image);
    QImage part(
        owner->constScanLine(area.top()) + area.left() * sizeof(QRgb), area.width(), area.height(),
        owner->bytesPerLine(), owner->format(),
        [](void* shared) { delete static_cast<QImage*>(shared); }, owner);
    part.setDevicePixelRatio(owner->devicePixelRatio());
    return part;
}

} // namespace

SvgStrip::SvgStrip(const QString& path, QSize frameSize, int frameCount)
    : renderer_(path), frameSize_(frameSize), frameCount_(frameCount) {
    if (!renderer_.isValid()) {
        throw std::runtime_error("missing artwork: " + path.toStdString());
    }
    renderer_.setViewBox(QRectF(0, 0, frameSize.width() * frameCount, frameSize.height()));
}

// The strip is drawn once rather than frame by frame: drawing a window of the SVG still
// strokes and fills every shape in it.
QList<QImage> SvgStrip::frames(qreal ratio) {
    const QSize frame = devicePixels(frameSize_, ratio);
    const QSize pixels(frame.width() * frameCount_, frame.height());
    const QImage drawing = draw(renderer_, pixels, QSizeF(pixels) / ratio, ratio);
    QList<QImage> frames;
    for (int i = 0; i < frameCount_; ++i) {
        frames.append(view(drawing, QRect(QPoint(i * frame.width(), 0), frame)));
    }
    return frames;
}

QImage SvgStrip::whole(qreal ratio) {
    const QSizeF logical(frameSize_.width() * frameCount_, frameSize_.height());
    return draw(renderer_, devicePixels(logical, ratio), logical, ratio);
}

} // namespace controls

/*
 * Does its rounding in device pixels and converts back to logical coordinates for painting, so
 * that lines and images land on whole pixels. The line helpers share one thickness; the image
 * helper bypasses scaling only where the painter's transform allows it and otherwise leaves the
 * drawing to Qt.
 */
#include "DevicePixels.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

int hairlineThickness(qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(ratio)));
}

QRectF bottomHairline(const QRectF& rect, qreal ratio) {
    const qreal bottom = std::floor(rect.bottom() * ratio);
    const qreal top = bottom - hairlineThickness(ratio);
    return {rect.left(), top / ratio, rect.width(), (bottom - top) / ratio};
}

void drawHairlineFrame(QPainter& painter, QSize size, const QColor& color) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal line = hairlineThickness(ratio) / ratio;
    const qreal width = std::ceil(size.width() * ratio) / ratio;
    const qreal height = std::ceil(size.height() * ratio) / ratio;
    painter.fillRect(QRectF(0, 0, width, line), color);
    painter.fillRect(QRectF(0, height - line, width, line), color);
    painter.fillRect(QRectF(0, 0, line, height), color);
    painter.fillRect(QRectF(width - line, 0, line, height), color);
}

void drawAtDevicePixels(QPainter& painter, QPoint at, const QImage& image) {
    const qreal ratio = image.devicePixelRatio();
    const QTransform device = painter.deviceTransform();
    const QPointF corner = device.map(QPointF(at));
    const QPoint whole = corner.toPoint();
    const bool onPixels =
        ratio != 1.0 && device.type() <= QTransform::TxScale &&
        qFuzzyCompare(device.m11(), ratio) && qFuzzyCompare(device.m22(), ratio) &&
        qFuzzyIsNull(corner.x() - whole.x()) && qFuzzyIsNull(corner.y() - whole.y());
    if (!onPixels) {
        painter.drawImage(at, image);
        return;
    }
    // One unit of the world made one device pixel again; the clip stays where it was.
    const QTransform world = painter.worldTransform();
    // Qt still applies the device's own ratio after this transform, so at 2 a scale of 0.5 cancels
    // it out and `whole`, already in device pixels, serves directly as the target.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.drawImage(QRectF(QPointF(whole), QSizeF(image.size())), image, QRectF(image.rect()));
    painter.setWorldTransform(world);
}

} // namespace platform

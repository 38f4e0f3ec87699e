#include "DevicePixels.h"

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

} // namespace platform

#include "ShapeControl.h"

#include <QPainter>

namespace platform {

ShapeControl::ShapeControl(ControlHost& host) : GraphicControl(host) {}

void ShapeControl::setPen(const QPen& pen) {
    pen_ = pen;
    update();
}

void ShapeControl::setBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

void ShapeControl::paint(QPainter& painter) {
    // The outline lies inside the rectangle, as a one-pixel frame drawn from its corners.
    const int inset = pen_.style() == Qt::NoPen ? 0 : pen_.width();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush_);
    painter.drawRect(localRect());
    if (inset > 0) {
        painter.setPen(pen_);
        painter.setBrush(Qt::NoBrush);
        const qreal half = pen_.widthF() / 2;
        painter.drawRect(QRectF(localRect()).adjusted(half, half, -half, -half));
    }
}

} // namespace platform

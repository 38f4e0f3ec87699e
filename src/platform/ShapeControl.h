#pragma once

#include "GraphicControl.h"

#include <QBrush>
#include <QPen>

namespace platform {

// A rectangle drawn with a pen and a brush.
class ShapeControl : public GraphicControl {
public:
    explicit ShapeControl(ControlHost& host);

    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);

    void paint(QPainter& painter) override;

private:
    QPen pen_{Qt::black};
    QBrush brush_{Qt::white};
};

} // namespace platform

#pragma once

#include <QRectF>

class QColor;
class QImage;
class QPainter;

namespace platform {

// Thin lines in whole device pixels, so that a one-pixel line keeps one thickness at a
// fractional pixel ratio (at 1.5 it would otherwise come out one or two pixels thick).

// The thickness of a hairline in device pixels: the whole part of the ratio, at least one.
int hairlineThickness(qreal ratio);

// The hairline on the last whole device rows inside `rect` (logical coordinates).
QRectF bottomHairline(const QRectF& rect, qreal ratio);

// A frame on the outermost device pixels that a widget of `size` paints: at a fractional
// ratio its last device row and column are only partly inside its logical size.
void drawHairlineFrame(QPainter& painter, QSize size, const QColor& color);

// Draws `image` (device pixels, its ratio set) with its top-left corner at the logical point
// `at`. Where the painter puts that point on a whole device pixel at the image's own ratio,
// the pixels are copied one for one rather than scaled, which costs a fraction of the time.
void drawAtDevicePixels(QPainter& painter, QPoint at, const QImage& image);

} // namespace platform

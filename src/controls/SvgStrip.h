#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

namespace controls {

// An SVG of equal frames side by side, read once and drawn at a device pixel ratio.
class SvgStrip {
public:
    // Throws std::runtime_error when the SVG cannot be read.
    SvgStrip(const QString& path, QSize frameSize, int frameCount);

    // Each frame fills whole device pixels: a frame whose edge would end inside a pixel is
    // stretched by less than one, so shapes stacked on that edge cannot bleed through a
    // half-covered column. The frames share one drawing of the strip.
    [[nodiscard]] QList<QImage> frames(qreal ratio);
    // The strip drawn at exactly `ratio`, as one bitmap, for cutting at fractional offsets.
    [[nodiscard]] QImage whole(qreal ratio);

private:
    QSvgRenderer renderer_;
    QSize frameSize_;
    int frameCount_;
};

} // namespace controls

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

    // The strip drawn so that each frame fills whole device pixels: a frame whose edge would
    // end inside a pixel is stretched by less than one, so shapes stacked on that edge cannot
    // bleed through a half-covered column, and every frame starts on a pixel.
    [[nodiscard]] QImage drawFrames(qreal ratio);
    // The strip drawn at exactly `ratio`, for cutting at fractional offsets.
    [[nodiscard]] QImage drawWhole(qreal ratio);

    // The device pixels of those drawings.
    [[nodiscard]] static QSize framesSize(QSize frameSize, int frameCount, qreal ratio);
    [[nodiscard]] static QSize wholeSize(QSize frameSize, int frameCount, qreal ratio);

private:
    QSvgRenderer renderer_;
    QSize frameSize_;
    int frameCount_;
};

// The frames of a drawing made by drawFrames, as read-only views that share its pixels;
// the drawing lives as long as any of them.
QList<QImage> cutFrames(const QImage& drawing, int frameCount);

} // namespace controls

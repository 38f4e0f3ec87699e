#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <optional>

namespace platform {

// A picture of one or more frames of the same logical size, each with its delay and its
// transparent colour. Frames are kept at the screen's device pixel ratio; where a frame
// has nothing painted, its pixels read as the transparent colour.
class AnimatedPicture {
public:
    struct Frame {
        QImage image; // device pixels, with its devicePixelRatio set
        int delayMs = 0;
        std::optional<QColor> transparentColor;
    };

    AnimatedPicture() = default;
    AnimatedPicture(QList<Frame> frames, QSize logicalSize);

    [[nodiscard]] bool isEmpty() const { return frames_.isEmpty(); }
    [[nodiscard]] int frameCount() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] QSize size() const { return size_; }
    [[nodiscard]] const QImage& frameImage(int frame) const;
    [[nodiscard]] int delay(int frame) const;
    [[nodiscard]] std::optional<QColor> transparentColor(int frame) const;
    // The colour of frame `frame` at a logical point: its transparent colour where nothing
    // is painted (or an invalid colour when the frame has none).
    [[nodiscard]] QColor pixelColor(int frame, QPoint logical) const;

private:
    QList<Frame> frames_;
    QSize size_;
};

} // namespace platform

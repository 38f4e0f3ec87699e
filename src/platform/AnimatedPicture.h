#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRegion>
#include <QSize>
#include <memory>
#include <optional>

namespace platform {

// Where a picture's frame images come from: all at hand, or fetched when a frame is first
// needed (read from a file, say) and kept from then on. Copies of a picture share one source,
// so each frame is fetched once however many controls show it.
class FrameSource {
public:
    FrameSource() = default;
    Q_DISABLE_COPY_MOVE(FrameSource)
    virtual ~FrameSource() = default;

    // Frame `frame` in device pixels, with its devicePixelRatio set.
    [[nodiscard]] virtual const QImage& image(int frame) = 0;
    // Whether frame `frame` has been fetched yet; nothing is fetched to answer.
    [[nodiscard]] virtual bool isFetched(int frame) const = 0;
};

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
    // A frame whose image its source gives.
    struct FrameInfo {
        int delayMs = 0;
        std::optional<QColor> transparentColor;
    };

    AnimatedPicture() = default;
    AnimatedPicture(const QList<Frame>& frames, QSize logicalSize);
    AnimatedPicture(std::shared_ptr<FrameSource> source, QList<FrameInfo> frames,
                    QSize logicalSize);

    [[nodiscard]] bool isEmpty() const { return frames_.isEmpty(); }
    [[nodiscard]] int frameCount() const { return static_cast<int>(frames_.size()); }
    [[nodiscard]] QSize size() const { return size_; }
    // Fetches the frame from its source the first time.
    [[nodiscard]] const QImage& frameImage(int frame) const;
    [[nodiscard]] bool isFetched(int frame) const;
    [[nodiscard]] int delay(int frame) const;
    [[nodiscard]] std::optional<QColor> transparentColor(int frame) const;
    // The colour of frame `frame` at a logical point: its transparent colour where nothing
    // is painted (or an invalid colour when the frame has none).
    [[nodiscard]] QColor pixelColor(int frame, QPoint logical) const;

    // The logical rectangle that holds every device pixel where frames `from` and `to`
    // differ, rounded out to whole logical pixels: showing `to` in place of `from` changes
    // nothing outside it. Worked out once per pair and kept with the source.
    [[nodiscard]] QRegion difference(int from, int to) const;
    // The rows of frame `frame`, across its whole width, in which every pixel is opaque,
    // shrunk to whole logical pixels: nothing beneath them shows. Empty when there are none.
    // Worked out once per frame, for a frame already fetched, and kept with the source.
    [[nodiscard]] QRect opaqueRows(int frame) const;

private:
    struct Measures;

    std::shared_ptr<FrameSource> source_;
    // Kept with the source, so that copies share what was worked out.
    std::shared_ptr<Measures> measures_;
    QList<FrameInfo> frames_;
    QSize size_;
};

} // namespace platform

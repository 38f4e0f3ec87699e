#include "AnimatedPicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <utility>

namespace platform {

namespace {

// Frames given whole.
class FramesAtHand final : public FrameSource {
public:
    explicit FramesAtHand(QList<QImage> images) : images_(std::move(images)) {}

    const QImage& image(int frame) override { return images_.at(frame); }
    [[nodiscard]] bool isFetched(int /*frame*/) const override { return true; }

private:
    QList<QImage> images_;
};

// The smallest rectangle of device pixels that holds every pixel where two images of one
// size differ. One rectangle, not a ragged region: the raster engine copies pictures row by
// row only under a clip of one rectangle.
QRect changedDevicePixels(const QImage& a, const QImage& b) {
    // Both 32 bits a pixel: an opaque bitmap marked as without alpha keeps its bytes.
    const bool sameLayout =
        a.depth() == 32 && b.depth() == 32 && a.bytesPerLine() == b.bytesPerLine();
    const QImage first = sameLayout ? a : a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage second = sameLayout ? b : b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = first.width();
    QRect changed;
    for (int y = 0; y < first.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        int left = 0;
        while (left < width && rowA[left] == rowB[left]) {
            ++left;
        }
        if (left == width) {
            continue;
        }
        int right = width - 1;
        while (rowA[right] == rowB[right]) {
            --right;
        }
        changed |= QRect(left, y, right - left + 1, 1);
    }
    return changed;
}

// A rectangle of device pixels as the logical pixels that cover it.
QRect logicalCover(const QRect& device, qreal ratio) {
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.bottom() + 1) / ratio));
    return {left, top, right - left, bottom - top};
}

// The longest run of rows in which every pixel is opaque, in device pixels.
std::pair<int, int> opaqueDeviceRows(const QImage& image) {
    if (!image.hasAlphaChannel()) {
        return {0, image.height()};
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied &&
        image.format() != QImage::Format_ARGB32) {
        return opaqueDeviceRows(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    std::pair<int, int> best{0, 0};
    int start = 0;
    for (int y = 0; y <= image.height(); ++y) {
        bool opaque = y < image.height();
        if (opaque) {
            // Every pixel's alpha and-ed together: a loop the compiler turns into vector
            // operations.
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            opaque = qAlpha(std::accumulate(row, row + image.width(), ~QRgb{0},
                                            std::bit_and<>())) == 255;
        }
        if (!opaque) {
            if (y - start > best.second - best.first) {
                best = {start, y};
            }
            start = y + 1;
        }
    }
    return best;
}

} // namespace

struct AnimatedPicture::Measures {
    std::map<std::pair<int, int>, QRegion> known;
    std::map<int, QRect> opaqueRows;
};

AnimatedPicture::AnimatedPicture(const QList<Frame>& frames, QSize logicalSize)
    : measures_(std::make_shared<Measures>()), size_(logicalSize) {
    QList<QImage> images;
    for (const Frame& frame : frames) {
        images.append(frame.image);
        frames_.append({frame.delayMs, frame.transparentColor});
    }
    source_ = std::make_shared<FramesAtHand>(std::move(images));
}

AnimatedPicture::AnimatedPicture(std::shared_ptr<FrameSource> source, QList<FrameInfo> frames,
                                 QSize logicalSize)
    : source_(std::move(source)), measures_(std::make_shared<Measures>()),
      frames_(std::move(frames)), size_(logicalSize) {}

const QImage& AnimatedPicture::frameImage(int frame) const {
    Q_ASSERT(frame >= 0 && frame < frameCount());
    return source_->image(frame);
}

bool AnimatedPicture::isFetched(int frame) const {
    return frame >= 0 && frame < frameCount() && source_->isFetched(frame);
}

int AnimatedPicture::delay(int frame) const {
    return frames_.at(frame).delayMs;
}

std::optional<QColor> AnimatedPicture::transparentColor(int frame) const {
    if (frame < 0 || frame >= frameCount()) {
        return std::nullopt;
    }
    return frames_.at(frame).transparentColor;
}

QColor AnimatedPicture::pixelColor(int frame, QPoint logical) const {
    const QImage& image = frameImage(frame);
    const qreal ratio = image.devicePixelRatio();
    // The centre of the logical pixel, in device pixels.
    const QPoint device(static_cast<int>(std::floor((logical.x() + 0.5) * ratio)),
                        static_cast<int>(std::floor((logical.y() + 0.5) * ratio)));
    if (!image.rect().contains(device)) {
        return {};
    }
    const QColor colour = image.pixelColor(device);
    if (colour.alpha() < 128) {
        return frames_.at(frame).transparentColor.value_or(QColor());
    }
    return {colour.red(), colour.green(), colour.blue()};
}

QRegion AnimatedPicture::difference(int from, int to) const {
    const QRect whole(QPoint(0, 0), size_);
    if (from == to) {
        return {};
    }
    if (from < 0 || to < 0 || from >= frameCount() || to >= frameCount()) {
        return whole;
    }
    const auto key = std::minmax(from, to);
    if (const auto known = measures_->known.find(key); known != measures_->known.end()) {
        return known->second;
    }
    const QImage& a = frameImage(from);
    const QImage& b = frameImage(to);
    QRegion region;
    if (a.size() != b.size() || a.devicePixelRatio() != b.devicePixelRatio()) {
        region = whole;
    } else {
        const QRect device = changedDevicePixels(a, b);
        if (!device.isEmpty()) {
            region = logicalCover(device, a.devicePixelRatio());
        }
    }
    measures_->known.emplace(key, region);
    return region;
}

QRect AnimatedPicture::opaqueRows(int frame) const {
    if (!isFetched(frame)) {
        return {};
    }
    if (const auto known = measures_->opaqueRows.find(frame);
        known != measures_->opaqueRows.end()) {
        return known->second;
    }
    const QImage& image = frameImage(frame);
    const qreal ratio = image.devicePixelRatio();
    const auto [first, end] = opaqueDeviceRows(image);
    // Logical rows whose device rows all lie in the run. At a ratio that is no whole number a
    // logical row may begin between device pixels: there only a frame opaque throughout counts.
    const auto top = static_cast<int>(std::ceil(first / ratio));
    const auto bottom = static_cast<int>(std::floor(end / ratio));
    const bool whole = first == 0 && end == image.height();
    QRect rows;
    if (bottom > top && (whole || ratio == std::floor(ratio))) {
        rows = QRect(0, whole ? 0 : top, size_.width(), whole ? size_.height() : bottom - top);
    }
    measures_->opaqueRows.emplace(frame, rows);
    return rows;
}

} // namespace platform

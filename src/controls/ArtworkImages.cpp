#include "ArtworkImages.h"

#include "Artwork.h"
#include "SvgStrip.h"
#include "controls/AssetsDigest.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace controls {

namespace {

// Beyond this many, the largest pictures alone bound the time, and every further thread
// only holds on to memory of its own.
constexpr unsigned kMostThreads = 4;

QSize drawingSize(const SpriteSpec& spec, bool whole, qreal ratio) {
    return whole ? SvgStrip::wholeSize(spec.frameSize, spec.frames, ratio)
                 : SvgStrip::framesSize(spec.frameSize, spec.frames, ratio);
}

QImage draw(const SpriteSpec& spec, bool whole, qreal ratio) {
    SvgStrip svg(spriteSource(spec), spec.frameSize, spec.frames);
    return whole ? svg.drawWhole(ratio) : svg.drawFrames(ratio);
}

// Draws the given drawings spread over the machine's cores. Each is drawn with its own
// renderer and painter, so the threads share nothing but the list.
std::vector<QImage> drawAll(const std::vector<std::pair<const SpriteSpec*, bool>>& drawings,
                            qreal ratio) {
    // The largest first, so that no core is left drawing a big one alone at the end.
    std::vector<std::size_t> order(drawings.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) {
        const QSize size = drawingSize(*drawings[i].first, drawings[i].second, ratio);
        return size.width() * size.height();
    });
    std::vector<QImage> drawn(drawings.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t n = next++; n < order.size(); n = next++) {
            const auto& [spec, whole] = drawings[order[n]];
            drawn[order[n]] = draw(*spec, whole, ratio);
        }
    };
    std::vector<std::future<void>> helpers;
    const auto threads = static_cast<unsigned>(std::min<std::size_t>(
        std::min(std::thread::hardware_concurrency(), kMostThreads), drawings.size()));
    for (unsigned n = 1; n < threads; ++n) {
        helpers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (std::future<void>& helper : helpers) {
        helper.get(); // passes on a helper's failure
    }
    return drawn;
}

// A bitmap without a see-through pixel is marked as one without an alpha channel (the bytes
// stay as they are), so that painting copies its rows rather than blending each pixel and
// the controls beneath it need not be painted at all.
void markOpaque(QImage& image) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        return;
    }
    // Every pixel's bits and-ed together, a loop the compiler turns into vector operations:
    // one pass at a fraction of an instruction a pixel, where stopping at the first
    // see-through pixel would test each one.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const QRgb all = std::accumulate(pixels, pixels + image.sizeInBytes() / qsizetype{sizeof(QRgb)},
                                     ~QRgb{0}, std::bit_and<>());
    if (qAlpha(all) == 255) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

// A digest of everything the drawings depend on, so that a cached set drawn from other
// sources, another table or another Qt is never taken for this one.
QByteArray drawingKey(qreal ratio) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(
        QByteArrayLiteral("frames fill whole device pixels, one bitmap a frame; Qt " QT_VERSION_STR
                          "; sources " KRANVIK_ASSETS_DIGEST));
    hash.addData(QByteArray::number(ratio, 'g', 17));
    hash.addData(QByteArray::number(QSysInfo::ByteOrder));
    for (int s = 0; s < kSpriteCount; ++s) {
        const SpriteSpec& spec = spriteSpec(static_cast<Sprite>(s));
        hash.addData(QByteArray(spec.file) + ' ' + QByteArray::number(spec.frameSize.width()) +
                     'x' + QByteArray::number(spec.frameSize.height()) + '*' +
                     QByteArray::number(spec.frames));
    }
    return hash.result();
}

} // namespace

ArtworkImages::ArtworkImages(qreal ratio, const QString& cacheFolder) : ratio_(ratio) {
    // Every sprite's frames in the table's order, each glyph's strip after its frames.
    for (int s = 0; s < kSpriteCount; ++s) {
        const SpriteSpec& spec = spriteSpec(static_cast<Sprite>(s));
        plan_.push_back({&spec, false, sizes_.size()});
        const QSize strip = drawingSize(spec, false, ratio_);
        for (int i = 0; i < spec.frames; ++i) {
            sizes_.append({strip.width() / spec.frames, strip.height()});
        }
        if (spec.sprite >= Sprite::GlyphArrow) {
            // Buttons cut their glyphs out of one strip drawn whole.
            plan_.push_back({&spec, true, sizes_.size()});
            sizes_.append(drawingSize(spec, true, ratio_));
        }
    }
    images_.resize(sizes_.size());
    if (!cacheFolder.isEmpty()) {
        cache_.emplace(cacheFolder, ratio_, drawingKey(ratio_));
        if (cache_->open(sizes_)) {
            return; // read as each bitmap is first asked for
        }
    }
    std::vector<const Drawing*> all;
    for (const Drawing& drawing : plan_) {
        all.push_back(&drawing);
    }
    drawAndKeep(all);
    if (cache_) {
        cache_->store(images_);
    }
}

qsizetype ArtworkImages::find(const SpriteSpec& spec, bool whole) const {
    for (const Drawing& drawing : plan_) {
        if (drawing.spec == &spec && drawing.whole == whole) {
            return drawing.first;
        }
    }
    throw std::out_of_range("no such drawing");
}

qsizetype ArtworkImages::framesOf(const SpriteSpec& spec) const {
    return find(spec, false);
}

qsizetype ArtworkImages::stripOf(const SpriteSpec& spec) const {
    return find(spec, true);
}

const QImage& ArtworkImages::image(qsizetype index) {
    QImage& kept = images_[index];
    if (!kept.isNull()) {
        return kept;
    }
    if (cache_ && cache_->isOpen()) {
        if (std::optional<QImage> read = cache_->read(index)) {
            kept = std::move(*read);
            markOpaque(kept);
            return kept;
        }
        // A bitmap changed or cut away since the file was written: the file is made whole
        // again now, while the game shows what it has.
        repairFile();
        return kept;
    }
    // Unreachable: without an open file every bitmap was drawn at the start.
    throw std::logic_error("artwork bitmap missing");
}

void ArtworkImages::drawAndKeep(const std::vector<const Drawing*>& drawings) {
    std::vector<std::pair<const SpriteSpec*, bool>> what;
    what.reserve(drawings.size());
    for (const Drawing* drawing : drawings) {
        what.emplace_back(drawing->spec, drawing->whole);
    }
    const std::vector<QImage> drawn = drawAll(what, ratio_);
    for (std::size_t d = 0; d < drawings.size(); ++d) {
        const Drawing& drawing = *drawings[d];
        const QList<QImage> parts =
            drawing.whole ? QList<QImage>{drawn[d]} : cutFrames(drawn[d], drawing.spec->frames);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QImage& kept = images_[drawing.first + i];
            if (kept.isNull()) {
                kept = parts[i];
            }
        }
    }
}

// Every bitmap not yet at hand is read if it passes its check, or else drawn; then the whole
// set replaces the file. Rare, so the set then stays in memory.
void ArtworkImages::repairFile() {
    std::vector<const Drawing*> toDraw;
    for (const Drawing& drawing : plan_) {
        const qsizetype count = drawing.whole ? 1 : drawing.spec->frames;
        bool missing = false;
        for (qsizetype i = drawing.first; i < drawing.first + count; ++i) {
            if (images_[i].isNull()) {
                if (std::optional<QImage> read = cache_->read(i)) {
                    images_[i] = std::move(*read);
                    markOpaque(images_[i]);
                } else {
                    missing = true;
                }
            }
        }
        if (missing) {
            toDraw.push_back(&drawing);
        }
    }
    drawAndKeep(toDraw);
    cache_->close();
    cache_->store(images_);
}

} // namespace controls

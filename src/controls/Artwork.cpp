#include "Artwork.h"

#include "ArtworkCache.h"
#include "SvgStrip.h"
#include "controls/AssetsDigest.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

namespace controls {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);

const std::array kSprites{
    SpriteSpec{Sprite::Backdrop, "backdrop", {800, 600}, 1, 0, 0, std::nullopt},
    SpriteSpec{Sprite::Ring, "ring", {46, 51}, 3, 0, 0, kWhite},
    SpriteSpec{Sprite::Boat, "boat", {401, 149}, 5, 0, 0, std::nullopt},
    SpriteSpec{Sprite::Hook, "hook", {92, 67}, 7, 20, 20, kBlack},
    SpriteSpec{Sprite::Carriage, "carriage", {58, 410}, 1, 0, 0, kBlack},
    SpriteSpec{Sprite::Waves, "waves", {401, 61}, 9, 0, 0, kWhite},
    SpriteSpec{Sprite::Snubber, "snubber", {49, 143}, 3, 0, 0, kBlack},
    SpriteSpec{Sprite::Tube, "tube", {86, 123}, 7, 100, 100, kBlack},
    SpriteSpec{Sprite::Splash, "splash", {194, 106}, 3, 100, 100, kBlack},
    SpriteSpec{Sprite::Brick, "brick", {43, 39}, 13, 0, 20, kBlack},
    SpriteSpec{Sprite::ScriptEdgeMain, "script_edge_main", {26, 440}, 1, 0, 0, kBlack},
    SpriteSpec{Sprite::ScriptEdgeLeft, "script_edge_left", {20, 440}, 1, 0, 0, kBlack},
    SpriteSpec{Sprite::ScriptEdgeTop, "script_edge_top", {150, 17}, 1, 0, 0, std::nullopt},
    SpriteSpec{Sprite::ScriptEdgeBottom, "script_edge_bottom", {150, 23}, 1, 0, 0, std::nullopt},
    SpriteSpec{Sprite::GlyphArrow, "btn_arrow", {110, 29}, 4, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphStepUp, "btn_step_up", {20, 16}, 4, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphStepDown, "btn_step_down", {20, 16}, 4, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphDelete, "btn_delete", {16, 16}, 2, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphClear, "btn_clear", {16, 16}, 2, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphClose, "btn_close", {16, 16}, 1, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphCloseScript, "btn_close_script", {10, 9}, 2, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphSave, "btn_save", {16, 16}, 2, 0, 0, kMagenta},
    SpriteSpec{Sprite::GlyphOpen, "btn_open", {16, 16}, 2, 0, 0, kMagenta},
};

// Beyond this many, the largest pictures alone bound the time, and every further thread
// only holds on to memory of its own.
constexpr unsigned kMostThreads = 4;

// One bitmap to draw: a sprite's frames, or for a glyph also its strip as one drawing.
struct Drawing {
    const SpriteSpec* spec;
    bool whole;

    [[nodiscard]] QSize size(qreal ratio) const {
        return whole ? SvgStrip::wholeSize(spec->frameSize, spec->frames, ratio)
                     : SvgStrip::framesSize(spec->frameSize, spec->frames, ratio);
    }
};

// Every sprite's frames in the table's order, each glyph's strip after its frames.
std::vector<Drawing> drawingPlan() {
    std::vector<Drawing> plan;
    for (const SpriteSpec& spec : kSprites) {
        plan.push_back({&spec, false});
        if (spec.sprite >= Sprite::GlyphArrow) {
            plan.push_back({&spec, true}); // buttons cut their glyphs out of one strip
        }
    }
    return plan;
}

QImage draw(const Drawing& drawing, qreal ratio) {
    SvgStrip svg(spriteSource(*drawing.spec), drawing.spec->frameSize, drawing.spec->frames);
    return drawing.whole ? svg.drawWhole(ratio) : svg.drawFrames(ratio);
}

// Draws the plan spread over the machine's cores: start-up waits for all of it. Each
// bitmap is drawn with its own renderer and painter, so the threads share nothing but the
// list.
QList<QImage> drawAll(const std::vector<Drawing>& plan, qreal ratio) {
    // The largest first, so that no core is left drawing a big one alone at the end.
    std::vector<std::size_t> order(plan.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) {
        const QSize size = plan[i].size(ratio);
        return size.width() * size.height();
    });
    // A vector, not a QList: the threads write its elements without touching the list.
    std::vector<QImage> drawn(plan.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t n = next++; n < order.size(); n = next++) {
            drawn[order[n]] = draw(plan[order[n]], ratio);
        }
    };
    std::vector<std::future<void>> helpers;
    const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostThreads);
    for (unsigned n = 1; n < threads; ++n) {
        helpers.push_back(std::async(std::launch::async, work));
    }
    work();
    for (std::future<void>& helper : helpers) {
        helper.get(); // passes on a helper's failure
    }
    return {drawn.begin(), drawn.end()};
}

// A digest of everything the drawings depend on, so that a cached set drawn from other
// sources, another table or another Qt is never taken for this one.
QByteArray drawingKey(qreal ratio) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayLiteral("frames fill whole device pixels; Qt " QT_VERSION_STR
                                   "; sources " KRANVIK_ASSETS_DIGEST));
    hash.addData(QByteArray::number(ratio, 'g', 17));
    hash.addData(QByteArray::number(QSysInfo::ByteOrder));
    for (const SpriteSpec& spec : kSprites) {
        hash.addData(QByteArray(spec.file) + ' ' + QByteArray::number(spec.frameSize.width()) +
                     'x' + QByteArray::number(spec.frameSize.height()) + '*' +
                     QByteArray::number(spec.frames));
    }
    return hash.result();
}

} // namespace

QString spriteSource(const SpriteSpec& spec) {
    return QStringLiteral(":/assets/%1.svg").arg(QLatin1String(spec.file));
}

const SpriteSpec& spriteSpec(Sprite sprite) {
    for (const SpriteSpec& spec : kSprites) {
        if (spec.sprite == sprite) {
            return spec;
        }
    }
    throw std::out_of_range("unknown sprite");
}

Artwork::Artwork(qreal devicePixelRatio, const QString& cacheFolder) : ratio_(devicePixelRatio) {
    const std::vector<Drawing> plan = drawingPlan();
    QList<QSize> sizes;
    for (const Drawing& drawing : plan) {
        sizes.append(drawing.size(ratio_));
    }
    std::optional<QList<QImage>> drawn;
    std::optional<ArtworkCache> cache;
    if (!cacheFolder.isEmpty()) {
        cache.emplace(cacheFolder, ratio_, drawingKey(ratio_));
        drawn = cache->load(sizes);
    }
    if (!drawn) {
        drawn = drawAll(plan, ratio_);
        if (cache) {
            cache->store(*drawn);
        }
    }
    for (std::size_t i = 0; i < plan.size(); ++i) {
        const SpriteSpec& spec = *plan[i].spec;
        const QImage& image = (*drawn)[static_cast<qsizetype>(i)];
        if (plan[i].whole) {
            strips_.emplace(spec.sprite, image);
            continue;
        }
        QList<platform::AnimatedPicture::Frame> frames;
        int n = 0;
        for (QImage& frame : cutFrames(image, spec.frames)) {
            frames.append({std::move(frame), n++ == 0 ? spec.firstDelayMs : spec.delayMs,
                           spec.transparentColor});
        }
        pictures_.emplace(spec.sprite, platform::AnimatedPicture(frames, spec.frameSize));
    }
}

const platform::AnimatedPicture& Artwork::picture(Sprite sprite) const {
    return pictures_.at(sprite);
}

const QImage& Artwork::strip(Sprite sprite) const {
    return strips_.at(sprite);
}

} // namespace controls

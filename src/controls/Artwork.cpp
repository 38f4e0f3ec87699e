#include "Artwork.h"

#include "SvgStrip.h"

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
    SpriteSpec{Sprite::GlyphCloseScript, "btn_close_script", {10, 9}, 1, 0, 0, kMagenta},
};

QString sourcePath(const SpriteSpec& spec) {
    return QStringLiteral(":/assets/%1.svg").arg(QLatin1String(spec.file));
}

// Beyond this many, the largest pictures alone bound the time, and every further thread
// only holds on to memory of its own.
constexpr unsigned kMostThreads = 4;

// A picture's frames, and for a glyph all of them side by side as one bitmap.
struct Rendered {
    platform::AnimatedPicture picture;
    QImage strip;
};

Rendered renderSprite(const SpriteSpec& spec, qreal ratio) {
    SvgStrip svg(sourcePath(spec), spec.frameSize, spec.frames);
    QList<platform::AnimatedPicture::Frame> frames;
    int i = 0;
    for (QImage& image : svg.frames(ratio)) {
        frames.append(
            {std::move(image), i++ == 0 ? spec.firstDelayMs : spec.delayMs, spec.transparentColor});
    }
    // Buttons cut their glyphs out of one strip.
    QImage strip = spec.sprite >= Sprite::GlyphArrow ? svg.whole(ratio) : QImage();
    return {{frames, spec.frameSize}, std::move(strip)};
}

// Renders every sprite, spread over the machine's cores: start-up waits for all of them.
// Each sprite is drawn with its own renderer and painter, so the threads share nothing but
// the list.
std::vector<Rendered> renderAll(qreal ratio) {
    // The largest first, so that no core is left drawing a big one alone at the end.
    std::vector<std::size_t> order(kSprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [](std::size_t i) {
        return kSprites[i].frames * kSprites[i].frameSize.width() * kSprites[i].frameSize.height();
    });
    std::vector<Rendered> rendered(kSprites.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t n = next++; n < order.size(); n = next++) {
            rendered[order[n]] = renderSprite(kSprites[order[n]], ratio);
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
    return rendered;
}

} // namespace

const SpriteSpec& spriteSpec(Sprite sprite) {
    for (const SpriteSpec& spec : kSprites) {
        if (spec.sprite == sprite) {
            return spec;
        }
    }
    throw std::out_of_range("unknown sprite");
}

Artwork::Artwork(qreal devicePixelRatio) : ratio_(devicePixelRatio) {
    std::vector<Rendered> rendered = renderAll(ratio_);
    for (std::size_t i = 0; i < kSprites.size(); ++i) {
        const Sprite sprite = kSprites[i].sprite;
        pictures_.emplace(sprite, std::move(rendered[i].picture));
        if (sprite >= Sprite::GlyphArrow) {
            strips_.emplace(sprite, std::move(rendered[i].strip));
        }
    }
}

const platform::AnimatedPicture& Artwork::picture(Sprite sprite) const {
    return pictures_.at(sprite);
}

const QImage& Artwork::strip(Sprite sprite) const {
    return strips_.at(sprite);
}

} // namespace controls

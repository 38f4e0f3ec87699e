/*
 * Describes each picture in one table and builds from it animated pictures whose frames are
 * fetched only when asked for. The constructor registers every row with the shared ArtworkImages
 * and gets back the index of its first frame; a SpriteFrames then turns a picture's frame number
 * into an index there. strip() takes the other way, fetching one bitmap with a glyph's images side
 * by side.
 */
#include "Artwork.h"

#include "ArtworkImages.h"

#include <array>
#include <stdexcept>

namespace controls {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kMagenta(255, 0, 255);

// Each row gives sprite, file name, frame size, number of frames, delay of frame 0, delay of later
// frames and transparent colour. Brick has 13 frames of 43 by 39: frame 0 has no delay, the other
// twelve 20 ms each. A row with nullopt has no transparent colour.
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
    SpriteSpec{Sprite::GlyphSound, "btn_sound", {16, 16}, 2, 0, 0, kMagenta},
};

// A picture's frames as the artwork's bitmaps, fetched as they are first shown.
class SpriteFrames final : public platform::FrameSource {
public:
    SpriteFrames(std::shared_ptr<ArtworkImages> images, qsizetype first)
        : images_(std::move(images)), first_(first) {}

    // With first_ at 4, frame 2 is image 6. The frame is not checked against the picture's own
    // count, so a number too high would reach another picture's images.
    const QImage& image(int frame) override { return images_->image(first_ + frame); }
    [[nodiscard]] bool isFetched(int frame) const override {
        return images_->isFetched(first_ + frame);
    }

private:
    std::shared_ptr<ArtworkImages> images_;
    qsizetype first_;
};

} // namespace

// "boat" becomes ":/assets/boat.svg".
QString spriteSource(const SpriteSpec& spec) {
    return QStringLiteral(":/assets/%1.svg").arg(QLatin1String(spec.file));
}

const SpriteSpec& spriteSpec(Sprite sprite) {
    // Searches by value, so the rows need not follow the order of the enum.
    for (const SpriteSpec& spec : kSprites) {
        if (spec.sprite == sprite) {
            return spec;
        }
    }
    // A sprite added to the enum needs a row in kSprites, or asking for it ends here.
    throw std::out_of_range("unknown sprite");
}

Artwork::Artwork(qreal devicePixelRatio, const QString& cacheFolder)
    : ratio_(devicePixelRatio),
      images_(std::make_shared<ArtworkImages>(devicePixelRatio, cacheFolder)) {
    for (const SpriteSpec& spec : kSprites) {
        QList<platform::AnimatedPicture::FrameInfo> frames;
        for (int n = 0; n < spec.frames; ++n) {
            // For Hook this gives seven frames of 20 ms, since both its delays are 20; for Brick
            // 0, then 20 twelve times.
            frames.append({n == 0 ? spec.firstDelayMs : spec.delayMs, spec.transparentColor});
        }
        pictures_.emplace(spec.sprite,
                          platform::AnimatedPicture(
                              std::make_shared<SpriteFrames>(images_, images_->framesOf(spec)),
                              frames, spec.frameSize));
    }
}

Artwork::~Artwork() = default;

const platform::AnimatedPicture& Artwork::picture(Sprite sprite) const {
    // Throws std::out_of_range for a sprite without a row, as spriteSpec() does.
    return pictures_.at(sprite);
}

const QImage& Artwork::strip(Sprite sprite) const {
    return images_->image(images_->stripOf(spriteSpec(sprite)));
}

} // namespace controls

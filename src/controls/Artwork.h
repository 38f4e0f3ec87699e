#pragma once

#include "platform/AnimatedPicture.h"

#include <QImage>
#include <QString>
#include <map>
#include <memory>

namespace controls {

// Every picture of the program.
enum class Sprite {
    Backdrop,
    Ring,
    Boat,
    Hook,
    Carriage,
    Waves,
    Snubber,
    Tube,
    Splash,
    Brick,
    ScriptEdgeMain,
    ScriptEdgeLeft,
    ScriptEdgeTop,
    ScriptEdgeBottom,
    GlyphArrow,
    GlyphStepUp,
    GlyphStepDown,
    GlyphDelete,
    GlyphClear,
    GlyphClose,
    GlyphCloseScript,
    GlyphSave,
    GlyphOpen,
    GlyphSound,
};

// What a picture is: its source, frame size, frames, delays and transparent colour.
struct SpriteSpec {
    Sprite sprite{};
    const char* file = nullptr;
    QSize frameSize;
    int frames = 1;
    int firstDelayMs = 0; // frame 0
    int delayMs = 0;      // every later frame
    std::optional<QColor> transparentColor;
};

// Sprite's values run from 0 up to this.
inline constexpr int kSpriteCount = static_cast<int>(Sprite::GlyphSound) + 1;

const SpriteSpec& spriteSpec(Sprite sprite);
// The sprite's SVG source among the program's resources.
QString spriteSource(const SpriteSpec& spec);

class ArtworkImages;

// The artwork, rendered once from its SVG sources at the screen's device pixel ratio.
class Artwork {
public:
    // With a cache folder, the drawings of an earlier start at this ratio are taken from
    // there when nothing they depend on has changed, each picture's frame when it is first
    // shown; fresh drawings are kept there.
    explicit Artwork(qreal devicePixelRatio, const QString& cacheFolder = {});
    ~Artwork();
    Q_DISABLE_COPY_MOVE(Artwork)

    // Its frames are fetched as they are first shown; copies share them.
    [[nodiscard]] const platform::AnimatedPicture& picture(Sprite sprite) const;
    // All images of a glyph side by side, as one bitmap.
    [[nodiscard]] const QImage& strip(Sprite sprite) const;
    [[nodiscard]] qreal devicePixelRatio() const { return ratio_; }

private:
    qreal ratio_;
    // Shared with the pictures, which may outlive the artwork.
    std::shared_ptr<ArtworkImages> images_;
    std::map<Sprite, platform::AnimatedPicture> pictures_;
};

} // namespace controls

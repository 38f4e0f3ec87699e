#pragma once

#include "ArtworkCache.h"

#include <QImage>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace controls {

struct SpriteSpec;

// Every bitmap of the artwork: each frame of each picture, and each glyph's strip whole.
// With a cache file made for this artwork, a bitmap is read from it and checked the first
// time it is asked for; without one, all are drawn at once and the file is written. A
// bitmap that fails its check is drawn anew, and the file is then replaced whole.
class ArtworkImages {
public:
    ArtworkImages(qreal ratio, const QString& cacheFolder);

    // The index of a picture's first frame (the rest follow it), or of a glyph's strip.
    [[nodiscard]] qsizetype framesOf(const SpriteSpec& spec) const;
    [[nodiscard]] qsizetype stripOf(const SpriteSpec& spec) const;

    [[nodiscard]] const QImage& image(qsizetype index);
    [[nodiscard]] bool isFetched(qsizetype index) const { return !images_.at(index).isNull(); }

private:
    // One drawing of an SVG: a sprite's frames side by side, or a glyph's strip whole.
    struct Drawing {
        const SpriteSpec* spec;
        bool whole;
        qsizetype first; // its first bitmap
    };

    void drawAndKeep(const std::vector<const Drawing*>& drawings);
    void repairFile();
    [[nodiscard]] qsizetype find(const SpriteSpec& spec, bool whole) const;

    qreal ratio_;
    std::vector<Drawing> plan_;
    QList<QSize> sizes_;
    QList<QImage> images_;
    std::optional<ArtworkCache> cache_;
};

} // namespace controls

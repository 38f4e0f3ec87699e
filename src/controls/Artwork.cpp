#include "Artwork.h"

#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <stdexcept>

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

// Renders one window of the SVG (in its own units) into an image of logical size `size`.
QImage render(QSvgRenderer& renderer, const QRectF& viewBox, QSize size, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
                 static_cast<int>(std::ceil(size.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setViewBox(viewBox);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

platform::AnimatedPicture renderPicture(const SpriteSpec& spec, qreal ratio) {
    QSvgRenderer renderer(sourcePath(spec));
    if (!renderer.isValid()) {
        throw std::runtime_error("missing artwork: " + sourcePath(spec).toStdString());
    }
    QList<platform::AnimatedPicture::Frame> frames;
    const QSizeF size(spec.frameSize);
    for (int i = 0; i < spec.frames; ++i) {
        const QRectF window(QPointF(i * size.width(), 0), size);
        frames.append({render(renderer, window, spec.frameSize, ratio),
                       i == 0 ? spec.firstDelayMs : spec.delayMs, spec.transparentColor});
    }
    return {frames, spec.frameSize};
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
    for (const SpriteSpec& spec : kSprites) {
        pictures_.emplace(spec.sprite, renderPicture(spec, ratio_));
        if (spec.sprite >= Sprite::GlyphArrow) {
            QSvgRenderer renderer(sourcePath(spec));
            const QSize size(spec.frameSize.width() * spec.frames, spec.frameSize.height());
            strips_.emplace(spec.sprite,
                            render(renderer, QRectF(QPointF(0, 0), QSizeF(size)), size, ratio_));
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

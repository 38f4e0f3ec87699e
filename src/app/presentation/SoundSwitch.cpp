/*
 * Shows the speaker button with one of two glyphs cut from a single strip and turns its clicks
 * into toggleRequested. A click changes nothing here by itself: whoever answers the signal has to
 * call showMuted, which changes the icon, the hint, the accessible name and muted_ together.
 */
#include "SoundSwitch.h"

#include "Texts.h"
#include "controls/Artwork.h"

#include <QToolButton>

namespace app {

namespace {

// Frame `index` of the switch's two glyphs, lying side by side.
QIcon glyph(const QImage& strip, int index) {
    // Counted in the image's own pixels: a strip 64 wide gives frames starting at 0 and 32.
    const int width = strip.width() / 2;
    QImage image = strip.copy(index * width, 0, width, strip.height());
    image.setDevicePixelRatio(strip.devicePixelRatio());
    return {QPixmap::fromImage(image)};
}

} // namespace

SoundSwitch::SoundSwitch(QToolButton& button, const controls::Artwork& artwork)
    : button_(button), heard_(glyph(artwork.strip(controls::Sprite::GlyphSound), 0)),
      silent_(glyph(artwork.strip(controls::Sprite::GlyphSound), 1)) {
    button_.setAccessibleDescription(texts::soundSwitchDescription());
    connect(&button_, &QToolButton::clicked, this, &SoundSwitch::toggleRequested);
    showMuted(false);
}

void SoundSwitch::showMuted(bool muted) {
    muted_ = muted;
    button_.setIcon(muted ? silent_ : heard_);
    const QString hint = muted ? texts::unmuteSound() : texts::muteSound();
    button_.setToolTip(hint);
    button_.setAccessibleName(hint);
}

} // namespace app

// Renders every picture of the game, frame by frame, into one labelled PNG for review.
//   contact_sheet [out.png] [device-pixel-ratio]

#include "controls/Artwork.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>

namespace {

struct Row {
    controls::Sprite sprite;
    const char* label;
};

// The order here is the order on the sheet; a sprite that is not listed is not drawn.
const Row kRows[] = {
    {controls::Sprite::Boat, "boat"},
    {controls::Sprite::Hook, "hook"},
    {controls::Sprite::Carriage, "carriage"},
    {controls::Sprite::Waves, "waves"},
    {controls::Sprite::Snubber, "bollard"},
    {controls::Sprite::Ring, "ring"},
    {controls::Sprite::Tube, "funnel"},
    {controls::Sprite::Splash, "splash"},
    {controls::Sprite::Brick, "brick"},
    {controls::Sprite::ScriptEdgeMain, "binding (main)"},
    {controls::Sprite::ScriptEdgeLeft, "binding"},
    {controls::Sprite::ScriptEdgeTop, "page top"},
    {controls::Sprite::ScriptEdgeBottom, "page bottom"},
    {controls::Sprite::GlyphArrow, "arrow button"},
    {controls::Sprite::GlyphStepUp, "step up"},
    {controls::Sprite::GlyphStepDown, "step down"},
    {controls::Sprite::GlyphDelete, "delete"},
    {controls::Sprite::GlyphClear, "clear"},
    {controls::Sprite::GlyphClose, "close"},
    {controls::Sprite::GlyphCloseScript, "close script"},
    {controls::Sprite::GlyphSave, "save"},
    {controls::Sprite::GlyphOpen, "open"},
    {controls::Sprite::GlyphSound, "sound"},
    {controls::Sprite::Backdrop, "backdrop"},
};

constexpr int kMargin = 12;
// The height of a line of text, used for the label above a picture and for the captions below its
// frames.
constexpr int kLabelHeight = 18;
constexpr int kMaxWidth = 1800;

// The caption under a frame: its number and its delay.
QString frameCaption(const platform::AnimatedPicture& picture, int i) {
    return QStringLiteral("%1  %2 ms").arg(i).arg(picture.delay(i));
}

// Lays the frames out left to right, wrapping rows; returns the sheet's height. A frame
// narrower than its caption takes the caption's width, so captions never run together.
int layOut(const controls::Artwork& artwork, QPainter* painter) {
    // Both passes set up the same font, because caption widths decide where rows wrap and so how
    // high the sheet becomes.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);
    // Without a painter the function only measures. Every change to x and y must stay outside
    // these checks, or the measured height would no longer fit what is drawn.
    if (painter != nullptr) {
        painter->setFont(font);
    }
    int y = kMargin;
    for (const Row& row : kRows) {
        const platform::AnimatedPicture& picture = artwork.picture(row.sprite);
        if (painter != nullptr) {
            painter->setPen(Qt::black);
            // drawText takes the baseline: 13 down leaves 5 of the 18 for descenders.
            painter->drawText(kMargin, y + 13, QString::fromLatin1(row.label));
        }
        y += kLabelHeight;
        int x = kMargin;
        int rowHeight = 0;
        for (int i = 0; i < picture.frameCount(); ++i) {
            const QSize size = picture.size();
            const int cell =
                std::max(size.width(), metrics.horizontalAdvance(frameCaption(picture, i)));
            // The first frame of a row never wraps, however wide it is. With cells 700 wide,
            // frames start at 12 and 724; the third would reach from 1436 to 2136, past 1800, so
            // it starts a new row.
            if (x > kMargin && x + cell > kMaxWidth) {
                x = kMargin;
                y += rowHeight + kLabelHeight;
                rowHeight = 0;
            }
            if (painter != nullptr) {
                // A checkerboard shows where the picture lets the scene through.
                const QRect area(x, y, size.width(), size.height());
                painter->fillRect(area, QBrush(QColor(220, 220, 220), Qt::Dense4Pattern));
                painter->drawImage(area.topLeft(), picture.frameImage(i));
                painter->setPen(Qt::darkGray);
                painter->drawText(x, y + size.height() + 13, frameCaption(picture, i));
            }
            x += cell + kMargin;
            rowHeight = std::max(rowHeight, size.height());
        }
        // A picture 50 high in a single row takes 18 + 50 + 18 + 12 = 98.
        y += rowHeight + kLabelHeight + kMargin;
    }
    return y;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt picks its platform plugin when the application object is made, so this must come first.
    // No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact-sheet.png");
    const qreal ratio = argc > 2 ? QString::fromLatin1(argv[2]).toDouble() : 1.0;

    const controls::Artwork artwork(ratio);
    // The first pass finds the height, since the image must have its size before anything can be
    // painted.
    const int height = layOut(artwork, nullptr);
    // The layout works in logical units: at ratio 2 a height of 500 gives an image of 3624 by 1000
    // pixels, still painted as 1812 by 500.
    QImage sheet(QSize(kMaxWidth + kMargin, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels until it is filled.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    layOut(artwork, &painter);
    // Painting must be finished before the image is saved.
    painter.end();
    // Qt chooses the format from the file name's suffix.
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}

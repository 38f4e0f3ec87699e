// The artwork rendered from its SVG sources: every frame looks as if its own window of the
// SVG had been drawn alone over whole device pixels, at whole and at fractional device
// pixel ratios, and stays intact after the artwork that made it is gone.

#include "controls/Artwork.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using controls::kSpriteCount;
using controls::Sprite;

namespace {

// Antialiasing may round an edge pixel one step differently when it is drawn elsewhere.
constexpr int kRounding = 1;

QSize devicePixels(QSizeF logical, qreal ratio) {
    return {static_cast<int>(std::ceil(logical.width() * ratio)),
            static_cast<int>(std::ceil(logical.height() * ratio))};
}

// `window` of the sprite's SVG (in its own units) drawn alone over `target` (in device
// independent pixels) of a transparent image just large enough for it.
QImage drawAlone(Sprite sprite, const QRectF& window, QSizeF target, qreal ratio) {
    const controls::SpriteSpec& spec = controls::spriteSpec(sprite);
    QSvgRenderer renderer(controls::spriteSource(spec));
    QImage image(devicePixels(target, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.setViewBox(window);
    renderer.render(&painter, QRectF(QPointF(0, 0), target));
    return image;
}

// A frame, stretched over every device pixel it touches.
QImage drawFrameAlone(Sprite sprite, const QRectF& window, qreal ratio) {
    return drawAlone(sprite, window, QSizeF(devicePixels(window.size(), ratio)) / ratio, ratio);
}

QRectF frameWindow(Sprite sprite, int frame) {
    const QSizeF size(controls::spriteSpec(sprite).frameSize);
    return {QPointF(frame * size.width(), 0), size};
}

// The largest difference of any channel of any pixel, premultiplied; -1 if the sizes or
// ratios differ.
int largestDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size() ||
        actual.devicePixelRatio() != expected.devicePixelRatio()) {
        return -1;
    }
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qRed(rowA[x]) - qRed(rowB[x])),
                                std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                                std::abs(qBlue(rowA[x]) - qBlue(rowB[x])),
                                std::abs(qAlpha(rowA[x]) - qAlpha(rowB[x]))});
        }
    }
    return largest;
}

QString frameName(Sprite sprite, int frame) {
    return QStringLiteral("%1, frame %2")
        .arg(QLatin1String(controls::spriteSpec(sprite).file))
        .arg(frame);
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void framesLookDrawnAlone_data();
    void framesLookDrawnAlone();
    void wavesCoverTheirLastColumnAndRow_data();
    void wavesCoverTheirLastColumnAndRow();
    void glyphStripsAreTheWholeDrawing();
    void picturesOutliveTheArtwork();
};

void TestArtwork::framesLookDrawnAlone_data() {
    QTest::addColumn<qreal>("ratio");
    // 1.25 puts frame starts on every quarter of a device pixel, 1.5 on halves.
    for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
        QTest::addRow("ratio %g", ratio) << ratio;
    }
}

void TestArtwork::framesLookDrawnAlone() {
    QFETCH(qreal, ratio);
    const controls::Artwork artwork(ratio);
    for (int s = 0; s < kSpriteCount; ++s) {
        const auto sprite = static_cast<Sprite>(s);
        const platform::AnimatedPicture& picture = artwork.picture(sprite);
        QCOMPARE(picture.frameCount(), controls::spriteSpec(sprite).frames);
        for (int i = 0; i < picture.frameCount(); ++i) {
            const int difference = largestDifference(
                picture.frameImage(i), drawFrameAlone(sprite, frameWindow(sprite, i), ratio));
            QVERIFY2(difference >= 0 && difference <= kRounding,
                     qPrintable(frameName(sprite, i) +
                                QStringLiteral(" differs by %1").arg(difference)));
        }
    }
}

void TestArtwork::wavesCoverTheirLastColumnAndRow_data() {
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.25, 1.5}) {
        QTest::addRow("ratio %g", ratio) << ratio;
    }
}

// The waves' water runs to every edge of a frame; a last device pixel that only half
// belonged to the frame would let the pale band beneath the water show as a seam.
void TestArtwork::wavesCoverTheirLastColumnAndRow() {
    QFETCH(qreal, ratio);
    const controls::Artwork artwork(ratio);
    const platform::AnimatedPicture& waves = artwork.picture(Sprite::Waves);
    for (int i = 0; i < waves.frameCount(); ++i) {
        const QImage& frame = waves.frameImage(i);
        const int right = frame.width() - 1;
        const int bottom = frame.height() - 1;
        int opaqueRows = 0;
        for (int y = 0; y < frame.height(); ++y) {
            if (qAlpha(frame.pixel(right - 1, y)) == 255) {
                ++opaqueRows;
                QVERIFY2(
                    qAlpha(frame.pixel(right, y)) == 255,
                    qPrintable(frameName(Sprite::Waves, i) + QStringLiteral(", row %1").arg(y)));
            }
        }
        QVERIFY(opaqueRows > frame.height() / 2);
        for (int x = 0; x < frame.width(); ++x) {
            QCOMPARE(qAlpha(frame.pixel(x, bottom)), qAlpha(frame.pixel(x, bottom - 1)));
        }
    }
}

void TestArtwork::glyphStripsAreTheWholeDrawing() {
    for (const qreal ratio : {1.0, 1.25}) {
        const controls::Artwork artwork(ratio);
        for (int s = static_cast<int>(Sprite::GlyphArrow); s < kSpriteCount; ++s) {
            const auto sprite = static_cast<Sprite>(s);
            const controls::SpriteSpec& spec = controls::spriteSpec(sprite);
            const QRectF whole(0, 0, spec.frameSize.width() * spec.frames, spec.frameSize.height());
            const int difference = largestDifference(artwork.strip(sprite),
                                                     drawAlone(sprite, whole, whole.size(), ratio));
            QVERIFY2(difference >= 0 && difference <= kRounding, spec.file);
        }
    }
}

void TestArtwork::picturesOutliveTheArtwork() {
    platform::AnimatedPicture waves;
    QImage arrows;
    {
        const controls::Artwork artwork(1.0);
        waves = artwork.picture(Sprite::Waves);
        arrows = artwork.strip(Sprite::GlyphArrow);
    }
    QCOMPARE(waves.frameCount(), 9);
    for (int i = 0; i < waves.frameCount(); ++i) {
        const int difference = largestDifference(
            waves.frameImage(i), drawFrameAlone(Sprite::Waves, frameWindow(Sprite::Waves, i), 1.0));
        QVERIFY(difference >= 0 && difference <= kRounding);
    }
    const int difference = largestDifference(
        arrows, drawAlone(Sprite::GlyphArrow, QRectF(0, 0, 440, 29), QSizeF(440, 29), 1.0));
    QVERIFY(difference >= 0 && difference <= kRounding);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"

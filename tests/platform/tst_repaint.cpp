// What the host repaints when a picture changes frames: only the rectangle of the pixels
// that differ, in whole device pixels, and nothing for a frame that looks the same; nothing
// beneath the rows of a picture without see-through pixels; and a picture drawn pixel for
// pixel looks exactly as one scaled by the painter.

#include "platform/AnimatedPicture.h"
#include "platform/ControlHost.h"
#include "platform/DevicePixels.h"
#include "platform/ImageControl.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

using platform::AnimatedPicture;

namespace {

// Frames of 40 × 20 logical pixels at `ratio`, all grey; frame 1 has the device pixels of
// `changed` red.
AnimatedPicture twoFrames(qreal ratio, const QRegion& changed,
                          QImage::Format format = QImage::Format_ARGB32_Premultiplied,
                          std::optional<QColor> transparentColor = std::nullopt) {
    const QSize pixels = (QSizeF(40, 20) * ratio).toSize();
    QList<AnimatedPicture::Frame> frames;
    for (int i = 0; i < 2; ++i) {
        QImage image(pixels, format);
        image.fill(Qt::gray);
        if (i == 1) {
            QPainter painter(&image);
            for (const QRect& rect : changed) {
                painter.fillRect(rect, Qt::red);
            }
        }
        image.setDevicePixelRatio(ratio);
        frames.append({image, 0, transparentColor});
    }
    return {frames, {40, 20}};
}

// Records the region of every paint of the host.
class PaintLog final : public QObject {
public:
    explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
    QList<QRegion> regions;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            regions.append(static_cast<QPaintEvent*>(event)->region());
        }
        return false;
    }
};

// A control that counts its paints.
class Counting final : public platform::GraphicControl {
public:
    Counting(platform::ControlHost& host, QRect geometry) : GraphicControl(host) {
        setGeometry(geometry);
    }
    void paint(QPainter& painter) override {
        painter.fillRect(localRect(), Qt::blue);
        ++paints;
        painted |= painter.clipBoundingRect().toAlignedRect() & localRect();
    }
    int paints = 0;
    // Where it was painted, in its own coordinates.
    QRegion painted;
};

// A picture of 40 × 20 logical pixels at `ratio`, red, whose device rows `clearRows` are
// see-through.
AnimatedPicture redWithClearRows(qreal ratio, std::pair<int, int> clearRows) {
    const QSize pixels = (QSizeF(40, 20) * ratio).toSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    for (int y = clearRows.first; y < clearRows.second; ++y) {
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width(), qRgba(0, 0, 0, 0));
    }
    image.setDevicePixelRatio(ratio);
    return {{{image, 0, std::nullopt}}, {40, 20}};
}

// Lets the host paint what is pending.
void paintPending(QWidget& host) {
    QCoreApplication::sendPostedEvents(&host, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

} // namespace

class TestRepaint : public QObject {
    Q_OBJECT

private slots:
    void framesDifferOnlyWhereTheirPixelsDo_data();
    void framesDifferOnlyWhereTheirPixelsDo();
    void aNewFrameRepaintsOnlyWhatChanged();
    void nothingBeneathAnOpaquePictureIsPainted_data();
    void nothingBeneathAnOpaquePictureIsPainted();
    void opaqueRowsAreWholeLogicalRows_data();
    void opaqueRowsAreWholeLogicalRows();
    void onlySeeThroughRowsShowWhatLiesBeneath_data();
    void onlySeeThroughRowsShowWhatLiesBeneath();
    void aPictureAtWholeDevicePixelsLooksAsScaled_data();
    void aPictureAtWholeDevicePixelsLooksAsScaled();
};

void TestRepaint::framesDifferOnlyWhereTheirPixelsDo_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRegion>("changed");  // device pixels
    QTest::addColumn<QRegion>("expected"); // logical pixels

    QTest::newRow("nothing") << 1.0 << QRegion() << QRegion();
    QTest::newRow("one pixel") << 1.0 << QRegion(5, 3, 1, 1) << QRegion(5, 3, 1, 1);
    QTest::newRow("a block at ratio 2") << 2.0 << QRegion(10, 4, 6, 2) << QRegion(5, 2, 3, 1);
    // Half a logical pixel changed is a whole one to repaint.
    QTest::newRow("odd device pixels at ratio 2")
        << 2.0 << QRegion(11, 5, 1, 1) << QRegion(5, 2, 1, 1);
    QTest::newRow("at ratio 1.5") << 1.5 << QRegion(3, 3, 3, 3) << QRegion(2, 2, 2, 2);
    // One rectangle holds them all.
    QTest::newRow("two pixels far apart")
        << 1.0 << (QRegion(2, 0, 1, 1) + QRegion(30, 17, 1, 1)) << QRegion(2, 0, 29, 18);
    QTest::newRow("every pixel") << 1.0 << QRegion(0, 0, 40, 20) << QRegion(0, 0, 40, 20);
}

void TestRepaint::framesDifferOnlyWhereTheirPixelsDo() {
    QFETCH(qreal, ratio);
    QFETCH(QRegion, changed);
    QFETCH(QRegion, expected);
    const AnimatedPicture picture = twoFrames(ratio, changed);
    QCOMPARE(picture.difference(0, 1), expected);
    QCOMPARE(picture.difference(1, 0), expected);
    QCOMPARE(picture.difference(1, 1), QRegion());
}

void TestRepaint::aNewFrameRepaintsOnlyWhatChanged() {
    platform::ControlHost host;
    host.resize(120, 60);
    platform::ImageControl image(host);
    image.setAutoSize(true);
    image.setPicture(twoFrames(1.0, QRegion(4, 6, 3, 2)));
    image.move(30, 20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    paintPending(host);
    const PaintLog log(host);

    image.setCurrentFrame(1);
    paintPending(host);
    QCOMPARE(log.regions, QList<QRegion>{QRegion(34, 26, 3, 2)});

    // Frame 1 again: nothing to paint.
    image.setCurrentFrame(1);
    paintPending(host);
    QCOMPARE(log.regions.size(), 1);

    // Stretched over another size, every pixel moves.
    image.setStretch(true);
    image.resize({80, 20});
    paintPending(host);
    image.setCurrentFrame(0);
    paintPending(host);
    QCOMPARE(log.regions.last(), QRegion(30, 20, 80, 20));
}

void TestRepaint::nothingBeneathAnOpaquePictureIsPainted_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("withTransparentColour");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("paintsBeneath");

    QTest::newRow("no alpha channel") << QImage::Format_RGB32 << false << false << 0;
    // Every pixel opaque, though the format could hold see-through ones.
    QTest::newRow("an alpha channel") << QImage::Format_ARGB32_Premultiplied << false << false << 0;
    QTest::newRow("an alpha channel, see-through")
        << QImage::Format_ARGB32_Premultiplied << false << true << 0;
    // The transparent colour fills the picture first.
    QTest::newRow("filled with its transparent colour")
        << QImage::Format_ARGB32_Premultiplied << true << false << 0;
    // Without the fill, the picture's own pixels decide: all of them are opaque.
    QTest::newRow("see-through control")
        << QImage::Format_ARGB32_Premultiplied << true << true << 0;
}

void TestRepaint::nothingBeneathAnOpaquePictureIsPainted() {
    QFETCH(QImage::Format, format);
    QFETCH(bool, withTransparentColour);
    QFETCH(bool, transparent);
    QFETCH(int, paintsBeneath);
    platform::ControlHost host;
    host.resize(100, 60);
    Counting beneath(host, {0, 0, 100, 60});
    platform::ImageControl image(host);
    image.setAutoSize(true);
    image.setPicture(
        twoFrames(1.0, QRegion(0, 0, 40, 20), format,
                  withTransparentColour ? std::optional(QColor(Qt::black)) : std::nullopt));
    image.setTransparent(transparent);
    image.move(10, 10);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    paintPending(host);
    beneath.paints = 0;

    image.setCurrentFrame(1);
    paintPending(host);
    QCOMPARE(beneath.paints, paintsBeneath);
    // What shows is the picture's red wherever it lies.
    QCOMPARE(host.grab().toImage().pixelColor(30, 20), QColor(Qt::red));
}

void TestRepaint::opaqueRowsAreWholeLogicalRows_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("clearFrom"); // device rows
    QTest::addColumn<int>("clearTo");
    QTest::addColumn<QRect>("expected"); // logical

    QTest::newRow("all opaque") << 1.0 << 0 << 0 << QRect(0, 0, 40, 20);
    QTest::newRow("top rows clear") << 1.0 << 0 << 5 << QRect(0, 5, 40, 15);
    QTest::newRow("bottom rows clear") << 1.0 << 12 << 20 << QRect(0, 0, 40, 12);
    // The longer of the two runs around the clear rows.
    QTest::newRow("a clear band") << 1.0 << 6 << 8 << QRect(0, 8, 40, 12);
    QTest::newRow("nothing opaque") << 1.0 << 0 << 20 << QRect();
    // Half a logical row of clear device pixels gives up the whole row.
    QTest::newRow("ratio 2, odd rows") << 2.0 << 0 << 9 << QRect(0, 5, 40, 15);
    QTest::newRow("ratio 2, even rows") << 2.0 << 0 << 10 << QRect(0, 5, 40, 15);
    // A logical row may begin between device pixels: only a frame opaque throughout counts.
    QTest::newRow("ratio 1.5") << 1.5 << 0 << 3 << QRect();
    QTest::newRow("ratio 1.5, all opaque") << 1.5 << 0 << 0 << QRect(0, 0, 40, 20);
}

void TestRepaint::opaqueRowsAreWholeLogicalRows() {
    QFETCH(qreal, ratio);
    QFETCH(int, clearFrom);
    QFETCH(int, clearTo);
    QFETCH(QRect, expected);
    const AnimatedPicture picture = redWithClearRows(ratio, {clearFrom, clearTo});
    QCOMPARE(picture.opaqueRows(0), expected);
    // Asked again, the same answer.
    QCOMPARE(picture.opaqueRows(0), expected);
}

void TestRepaint::onlySeeThroughRowsShowWhatLiesBeneath_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestRepaint::onlySeeThroughRowsShowWhatLiesBeneath() {
    QFETCH(qreal, ratio);
    platform::ControlHost host;
    host.resize(100, 60);
    Counting beneath(host, {0, 0, 100, 60});
    platform::ImageControl image(host);
    image.setAutoSize(true);
    // The top quarter of the picture is see-through.
    image.setPicture(redWithClearRows(ratio, {0, static_cast<int>(5 * ratio)}));
    image.move(10, 10);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    paintPending(host);
    beneath.painted = QRegion();

    host.update(image.geometry());
    paintPending(host);
    // Beneath the picture, only its see-through rows were painted.
    QCOMPARE(beneath.painted, QRegion(10, 10, 40, 5));
    // What shows: beneath's blue through the see-through rows and beside the picture, the
    // picture's red below them.
    const QImage shown = host.grab().toImage();
    const auto at = [&shown](int x, int y) {
        return shown.pixelColor((QPointF(x, y) * shown.devicePixelRatio()).toPoint());
    };
    QCOMPARE(at(30, 12), QColor(Qt::blue));
    QCOMPARE(at(30, 25), QColor(Qt::red));
    QCOMPARE(at(5, 25), QColor(Qt::blue));
}

void TestRepaint::aPictureAtWholeDevicePixelsLooksAsScaled_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");

    QTest::newRow("ratio 1") << 1.0 << QPoint(3, 5);
    QTest::newRow("ratio 2") << 2.0 << QPoint(3, 5);
    QTest::newRow("ratio 3") << 3.0 << QPoint(7, 1);
    // 1.5 puts odd logical points between device pixels: those are scaled as before.
    QTest::newRow("ratio 1.5, on a pixel") << 1.5 << QPoint(4, 2);
    QTest::newRow("ratio 1.5, between pixels") << 1.5 << QPoint(3, 5);
}

void TestRepaint::aPictureAtWholeDevicePixelsLooksAsScaled() {
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    // A picture with detail in every device pixel and some see-through ones.
    QImage picture((QSizeF(20, 10) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y,
                             (x + y) % 3 == 0 ? qRgba(0, 0, 0, 0)
                                              : qRgba(x * 7 % 256, y * 13 % 256, 90, 255));
        }
    }
    picture.setDevicePixelRatio(ratio);
    const auto canvas = [ratio] {
        QImage image((QSizeF(40, 30) * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::darkCyan);
        return image;
    };
    QImage scaled = canvas();
    QPainter(&scaled).drawImage(at, picture);
    QImage copied = canvas();
    {
        QPainter painter(&copied);
        platform::drawAtDevicePixels(painter, at, picture);
    }
    QCOMPARE(copied, scaled);
}

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"

/*
 * Sends simulated mouse events to a ControlHost and checks which of its overlapping, hidden,
 * switched-off or grouped controls react, then tests picture frames, the manual clock, the hint
 * switch and hairline drawing directly. Clicks travel from the host to a control's onClick, where
 * a counter records them for the test to compare. The tests share no state: what a test needs is
 * local to its slot. Controls are declared after the host they are built on, so they are destroyed
 * before it.
 */
#include "platform/ControlHost.h"
#include "platform/DevicePixels.h"
#include "platform/HintSwitch.h"
#include "platform/ImageControl.h"
#include "platform/ManualClock.h"
#include "platform/PeriodicTimer.h"
#include "platform/SilentAbort.h"
#include "platform/SpeedButtonBase.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTest>

using platform::ControlHost;
using platform::GraphicControl;

namespace {

// A plain rectangle that counts its clicks.
class Box final : public GraphicControl {
public:
    Box(ControlHost& host, QRect geometry) : GraphicControl(host) {
        setGeometry(geometry);
        // The handler counts in this very object; a test that assigns its own onClick replaces the
        // counting, and clicks then stays 0.
        onClick = [this] { ++clicks; };
    }
    void paint(QPainter& painter) override { painter.fillRect(localRect(), Qt::red); }
    int clicks = 0;
};

// The tests read only this button's state, so it paints nothing.
class Button final : public platform::SpeedButtonBase {
public:
    Button(ControlHost& host, QRect geometry) : SpeedButtonBase(host) { setGeometry(geometry); }
    void paint(QPainter& /*painter*/) override {}
};

// Frame i is transparent but for one blue pixel in its top row and has a delay of 10 * i, so tests
// can tell frames apart: frame 2 has its pixel at (2, 0) and a delay of 20.
platform::AnimatedPicture picture(int frames) {
    QList<platform::AnimatedPicture::Frame> list;
    for (int i = 0; i < frames; ++i) {
        QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // The remainder keeps the pixel inside the image, 4 pixels wide, for larger frame counts.
        image.setPixelColor(i % 4, 0, Qt::blue);
        list.append({image, 10 * i, QColor(Qt::black)});
    }
    return {list, {4, 4}};
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void clickGoesToTheTopmostControlThatAccepts();
    void releaseOutsideThePressedControlIsNoClick();
    void silentAbortNeverLeavesAHandler();
    void groupedButtonStaysHeldAndComesBackHeld();
    void frameIndexIsClamped();
    void unpaintedPixelsReadAsTheTransparentColour();
    void timersFireOnTheManualClock();
    void scheduledActionsRunInTimeOrder();
    void hintsCanBeSwitchedOff();
    void hairlinesKeepOneThickness_data();
    void hairlinesKeepOneThickness();
    void frameLiesOnTheOutermostDevicePixels();
};

void TestPlatform::clickGoesToTheTopmostControlThatAccepts() {
    ControlHost host;
    host.resize(200, 100);
    Box bottom(host, {0, 0, 100, 100});
    Box top(host, {50, 0, 100, 100});
    host.show();

    // x = 75 lies in both boxes, which overlap from 50 to 99; the one created later is on top.
    QTest::mouseClick(&host, Qt::LeftButton, {}, {75, 50});
    QCOMPARE(top.clicks, 1);
    QCOMPARE(bottom.clicks, 0);

    // A hit test that refuses the point lets the control beneath take it.
    top.setHitTest([](QPoint p) { return p.x() >= 40; });
    // The hit test is given the point in top's own coordinates: 75 - 50 = 25, below 40, so it
    // refuses. The host's 75 would have passed.
    QTest::mouseClick(&host, Qt::LeftButton, {}, {75, 50});
    QCOMPARE(bottom.clicks, 1);

    // Hidden and disabled controls are passed over too.
    top.setHitTest({});
    top.setEnabled(false);
    QTest::mouseClick(&host, Qt::LeftButton, {}, {75, 50});
    QCOMPARE(bottom.clicks, 2);
    top.setEnabled(true);
    top.hide();
    QTest::mouseClick(&host, Qt::LeftButton, {}, {75, 50});
    QCOMPARE(bottom.clicks, 3);

    // Top has to be visible again, or the click would reach bottom whatever the stacking order.
    top.show();
    bottom.bringToFront();
    // The index counts from the back, so the front one of two controls has 1.
    QCOMPARE(host.stackIndex(&bottom), 1);
    QTest::mouseClick(&host, Qt::LeftButton, {}, {75, 50});
    QCOMPARE(bottom.clicks, 4);
    QCOMPARE(top.clicks, 1);

    // Right clicks press but do not click.
    QTest::mouseClick(&host, Qt::RightButton, {}, {75, 50});
    QCOMPARE(bottom.clicks, 4);
}

void TestPlatform::releaseOutsideThePressedControlIsNoClick() {
    ControlHost host;
    host.resize(200, 100);
    Box left(host, {0, 0, 100, 100});
    Box right(host, {100, 0, 100, 100});
    host.show();
    // Press and release are sent separately because a single mouseClick would use one point for
    // both.
    QTest::mousePress(&host, Qt::LeftButton, {}, {20, 20});
    QTest::mouseRelease(&host, Qt::LeftButton, {}, {150, 20});
    QCOMPARE(left.clicks, 0);
    QCOMPARE(right.clicks, 0);
}

void TestPlatform::silentAbortNeverLeavesAHandler() {
    ControlHost host;
    host.resize(100, 100);
    Box box(host, {0, 0, 100, 100});
    int reached = 0;
    // This takes the place of the box's own counter. A count of 1 shows the handler ran as far as
    // the throw, and reaching the check at all shows the exception was stopped on its way out.
    box.onClick = [&reached] {
        ++reached;
        throw platform::SilentAbort();
    };
    host.show();
    QTest::mouseClick(&host, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(reached, 1);
}

void TestPlatform::groupedButtonStaysHeldAndComesBackHeld() {
    using State = platform::SpeedButtonBase::State;
    ControlHost host;
    host.resize(100, 100);
    Button toggle(host, {0, 0, 50, 20});
    toggle.setGroupIndex(1);
    // With all buttons of the group allowed up, the second click below can raise the only one in
    // it.
    toggle.setAllowAllUp(true);
    int clicks = 0;
    toggle.onClick = [&clicks] { ++clicks; };
    host.show();

    QTest::mousePress(&host, Qt::LeftButton, {}, {10, 10});
    QCOMPARE(toggle.state(), State::Pressed);
    QTest::mouseRelease(&host, Qt::LeftButton, {}, {10, 10});
    QVERIFY(toggle.isDown());
    QCOMPARE(toggle.state(), State::Held);
    QCOMPARE(clicks, 1);

    // Switching off changes the state reported but must not lose that the button is down, since
    // Held has to come back.
    toggle.setEnabled(false);
    QCOMPARE(toggle.state(), State::Disabled);
    toggle.setEnabled(true);
    QCOMPARE(toggle.state(), State::Held);

    QTest::mouseClick(&host, Qt::LeftButton, {}, {10, 10});
    QVERIFY(!toggle.isDown());
    QCOMPARE(toggle.state(), State::Up);
    // Going down and coming up both count as clicks.
    QCOMPARE(clicks, 2);

    // An ungrouped button is never held down.
    Button plain(host, {0, 50, 50, 20});
    plain.setDown(true);
    QVERIFY(!plain.isDown());
}

void TestPlatform::frameIndexIsClamped() {
    ControlHost host;
    platform::ImageControl image(host);
    image.setPicture(picture(3));
    QCOMPARE(image.currentFrame(), 0);
    image.setCurrentFrame(7);
    QCOMPARE(image.currentFrame(), 2);
    image.setCurrentFrame(-5);
    // The lower bound is -1, which means no frame, rather than 0; without a frame there is no
    // transparent colour either.
    QCOMPARE(image.currentFrame(), -1);
    QVERIFY(!image.transparentColor().has_value());
    image.setCurrentFrame(1);
    // The delay belongs to the frame asked for, 10 * 2, not to the current frame 1.
    QCOMPARE(image.picture().delay(2), 20);
}

void TestPlatform::unpaintedPixelsReadAsTheTransparentColour() {
    const platform::AnimatedPicture pic = picture(2);
    QCOMPARE(pic.pixelColor(1, {1, 0}), QColor(Qt::blue));
    // Frame 1 painted only (1, 0), so (2, 2) reads as the frame's black.
    QCOMPARE(pic.pixelColor(1, {2, 2}), QColor(Qt::black));
}

void TestPlatform::timersFireOnTheManualClock() {
    platform::ManualClock clock;
    int waves = 0;
    int blinks = 0;
    platform::PeriodicTimer wave(clock, 100, [&waves] { ++waves; });
    platform::PeriodicTimer blink(clock, 500, [&blinks] { ++blinks; });
    wave.setEnabled(true);
    blink.setEnabled(true);
    // 1000 / 100 gives ten waves and 1000 / 500 two blinks, all within one advance.
    clock.advance(1000);
    QCOMPARE(waves, 10);
    QCOMPARE(blinks, 2);
    blink.setEnabled(false);
    // A wait wakes for each timer on the way to its deadline.
    clock.waitForEvents(std::int64_t{1250} * 1000000);
    QCOMPARE(clock.ticks(), 1100U);
    // The deadline is an absolute time in nanoseconds, here tick 1250. This second wait stops at
    // the timer due at 1200, and the third at the deadline itself, where no timer fires.
    clock.waitForEvents(std::int64_t{1250} * 1000000);
    clock.waitForEvents(std::int64_t{1250} * 1000000);
    QCOMPARE(clock.ticks(), 1250U);
    QCOMPARE(waves, 12);
    QCOMPARE(blinks, 2);
    // Without a deadline a wait runs on to the next timer.
    clock.waitForEvents(std::nullopt);
    QCOMPARE(clock.ticks(), 1300U);
    QCOMPARE(waves, 13);
}

void TestPlatform::scheduledActionsRunInTimeOrder() {
    platform::ManualClock clock;
    clock.setTicks(0xFFFFFFF0U); // across the wrap of the counter
    QString order;
    // Due at tick 14, after the wrap, while the action scheduled next is due at 0xFFFFFFFA, before
    // it. Comparing the bare numbers would run them the wrong way round.
    clock.schedule(30, [&order] { order += 'b'; });
    clock.schedule(10, [&order] { order += 'a'; });
    // Not yet due after the first 40 ticks. The second advance reaches it, and the clock must
    // still arrive at its target despite the throw: 0xFFFFFFF0 + 80 wraps to 0x40.
    clock.schedule(50, [&order] { throw platform::SilentAbort(); });
    clock.advance(40);
    QCOMPARE(order, QStringLiteral("ab"));
    clock.advance(40);
    QCOMPARE(clock.ticks(), 0x40U);
}

void TestPlatform::hintsCanBeSwitchedOff() {
    platform::HintSwitch hints;
    QWidget widget;
    int tooltips = 0;
    class Counter final : public QObject {
    public:
        explicit Counter(int& n) : n_(n) {}
        // Returning false lets the event go on, so counting does not change what the widget
        // receives.
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            n_ += event->type() == QEvent::ToolTip ? 1 : 0;
            return false;
        }

    private:
        int& n_;
    } counter(tooltips);
    widget.installEventFilter(&counter);
    QHelpEvent help(QEvent::ToolTip, {1, 1}, {1, 1});
    {
        // Hints are off for as long as this object lives; the end of the block switches them on
        // again.
        platform::HintsOff off(hints);
        QCoreApplication::sendEvent(&widget, &help);
        QCOMPARE(tooltips, 0);
    }
    QVERIFY(hints.isOn());
    QCoreApplication::sendEvent(&widget, &help);
    QCOMPARE(tooltips, 1);
}

// Thickness is in whole device pixels, with the ratio rounded down: 1.5 still gives 1.
void TestPlatform::hairlinesKeepOneThickness_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("thickness");
    QTest::newRow("1") << 1.0 << 1;
    QTest::newRow("1.25") << 1.25 << 1;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("2") << 2.0 << 2;
}

// The rules of 19-pixel lines, one under another: every rule as thick as the others, on the
// last device rows inside its own line.
void TestPlatform::hairlinesKeepOneThickness() {
    QFETCH(qreal, ratio);
    QFETCH(int, thickness);
    for (int k = 0; k < 6; ++k) {
        const QRectF line(0, 19 * k, 100, 19);
        const QRectF rule = platform::bottomHairline(line, ratio);
        // Checked in device pixels, where the rule must start on a whole row. At ratio 1.5 the
        // first line ends at 28.5, so its rule covers 27 to 28; the second ends at 57 and has 56
        // to 57.
        const qreal top = rule.top() * ratio;
        const qreal bottom = rule.bottom() * ratio;
        QCOMPARE(top, std::round(top));
        QCOMPARE(bottom - top, qreal(thickness));
        QVERIFY(top >= line.top() * ratio);
        QVERIFY(bottom <= line.bottom() * ratio);
        // Less than one device row may remain beneath the rule.
        QVERIFY(bottom > line.bottom() * ratio - 1);
    }
}

void TestPlatform::frameLiesOnTheOutermostDevicePixels() {
    // A 237 x 221 panel at ratio 1.5 paints 356 x 332 device pixels.
    QImage image(356, 332, QImage::Format_RGB32);
    // The panel is 355.5 x 331.5 device pixels, so its right and bottom edges fall inside the last
    // column, 355, and the last row, 331.
    image.setDevicePixelRatio(1.5);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The size is in logical pixels. The painter ends with this block, before the image is
        // read.
        platform::drawHairlineFrame(painter, {237, 221}, Qt::black);
    }
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    for (const int y : {0, 100, 331}) {
        QCOMPARE(image.pixel(0, y), black);
        QCOMPARE(image.pixel(355, y), black);
    }
    for (const int x : {0, 100, 355}) {
        QCOMPARE(image.pixel(x, 0), black);
        QCOMPARE(image.pixel(x, 331), black);
    }
    // One pixel further in is white again, so the frame is a single device pixel thick at ratio
    // 1.5.
    QCOMPARE(image.pixel(1, 100), white);
    QCOMPARE(image.pixel(354, 100), white);
    QCOMPARE(image.pixel(100, 330), white);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

/*
 * Checks how the crane program waits, plays image frames and moves the hook, on a test clock whose
 * readings are compared to the millisecond. Each test builds its own TestProgram, so speed, clock
 * and scene start afresh, then makes a blocking call and measures the ticks or waits it used.
 * Anything that has to happen during such a call is scheduled on the clock beforehand. FrameLog
 * samples an image from the same clock while the call runs.
 */
#include "controls/Frames.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QSlider>
#include <QTest>

using controls::frLast;
using controls::frNext;
using controls::frPrev;

namespace {

// Notes every frame an image shows, with the time it started showing.
struct FrameLog {
    // The callback holds this and references to the program and the image, so a log must stay
    // where it was built and must not outlive either of them.
    FrameLog(TestProgram& t, platform::ImageControl& image)
        : timer(t.clock, 1, [this, &t, &image] {
              if (image.currentFrame() != last) {
                  last = image.currentFrame();
                  frames.append({last, static_cast<int>(t.clock.ticks())});
              }
          }) {
        // Enabled only in the body because timer is declared first: its callback uses last and
        // frames, which are initialised after it.
        timer.setEnabled(true);
    }
    platform::PeriodicTimer timer;
    // Equal to none of the hook's frames 0 to 6, so the first tick notes whatever frame is
    // showing.
    int last = -2;
    QList<QPair<int, int>> frames;
};

} // namespace

class TestMotion : public QObject {
    Q_OBJECT

private slots:
    void pauseFollowsTheSpeed_data();
    void pauseFollowsTheSpeed();
    void zeroPauseStillHandlesEvents();
    void pauseStandsStillWhileInactive();
    void pauseEndsQuietlyWhenClosing();
    void wrappedCounterEndsThePause();
    void frameIndexCountsAroundTheEnds_data();
    void frameIndexCountsAroundTheEnds();
    void playToFrameStepsWithEachDelay();
    void hookTravelsInPacedStepsAndSnaps_data();
    void hookTravelsInPacedStepsAndSnaps();
    void gripPlaysOnlyWhenItChanges();
};

void TestMotion::pauseFollowsTheSpeed_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("waited");
    // Below zero the wait is multiplied: 25 * 3 = 75 at speed -2 and 25 * 2 = 50 at -1. Speed 1
    // halves it in whole milliseconds, 25 / 2 = 12.
    QTest::newRow("slowest") << -2 << 25 << 75;
    QTest::newRow("slow") << -1 << 25 << 50;
    QTest::newRow("normal") << 0 << 25 << 25;
    QTest::newRow("fast, half a millisecond lost") << 1 << 25 << 12;
    QTest::newRow("fast, zero") << 1 << 0 << 0;
}

void TestMotion::pauseFollowsTheSpeed() {
    QFETCH(int, speed);
    QFETCH(int, ms);
    QFETCH(int, waited);
    TestProgram t;
    t.fmParams().setSpeed(speed);
    const auto start = t.clock.ticks();
    t.motion().Pause(ms);
    QCOMPARE(static_cast<int>(t.clock.ticks() - start), waited);
}

void TestMotion::zeroPauseStillHandlesEvents() {
    TestProgram t;
    bool handled = false;
    // A queued call runs only when events are processed, so handled turns true only if Pause(0)
    // processes them itself.
    QMetaObject::invokeMethod(
        &t.fmMain(), [&handled] { handled = true; }, Qt::QueuedConnection);
    const auto start = t.clock.ticks();
    t.motion().Pause(0);
    QVERIFY(handled);
    QCOMPARE(t.clock.ticks(), start);
}

void TestMotion::pauseStandsStillWhileInactive() {
    TestProgram t;
    t.loop().setApplicationActiveOverride(false);
    // Set up before the pause, because Pause(0) holds the test until the program is active again
    // and no later line could wake it.
    t.clock.schedule(700, [&t] { t.loop().setApplicationActiveOverride(true); });
    const auto start = t.clock.ticks();
    t.motion().Pause(0);
    QVERIFY(t.clock.ticks() - start >= 700);
    // The scene kept living meanwhile.
    QVERIFY(t.clock.ticks() - start < 800);
}

void TestMotion::pauseEndsQuietlyWhenClosing() {
    TestProgram t;
    t.clock.schedule(30, [&t] { t.fmMain().close(); });
    bool aborted = false;
    try {
        // The close at 30 ms falls in mid-travel, since 50 pixels alone take 75 ms. The abort
        // leaves through TravelHook, and BusyDepth must return to 0 on that way out too.
        t.hook().TravelHook(crane::tdRight, 13 + 500, 88);
    } catch (const platform::SilentAbort&) {
        aborted = true;
    }
    QVERIFY(aborted);
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestMotion::wrappedCounterEndsThePause() {
    TestProgram t;
    t.clock.setTicks(0x7FFFFFF0U); // the signed counter turns negative in 16 ms
    const auto start = t.clock.ticks();
    t.motion().Pause(1000);
    // The limit lies between the wrap after 16 ms and the 1000 ms asked for, so a pause that ran
    // its full time would fail.
    QVERIFY(t.clock.ticks() - start < 500);
}

void TestMotion::frameIndexCountsAroundTheEnds_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("next on the last") << 6 << int(frNext) << 0;
    QTest::newRow("next") << 2 << int(frNext) << 3;
    QTest::newRow("previous on the first") << 0 << int(frPrev) << 6;
    QTest::newRow("last") << 2 << int(frLast) << 6;
    // A negative code is not an offset from the current frame: -4 gives 5 with seven frames, one
    // before frLast's 6. A code from zero up is the index itself, whatever is showing.
    QTest::newRow("one before the last") << 2 << -4 << 5;
    QTest::newRow("itself") << 2 << 4 << 4;
}

void TestMotion::frameIndexCountsAroundTheEnds() {
    QFETCH(int, current);
    QFETCH(int, code);
    QFETCH(int, index);
    TestProgram t;
    auto& hook = t.fmMain().scene.ImgHook; // seven frames
    hook.setCurrentFrame(current);
    QCOMPARE(controls::FrameIndex(hook, code), index);
}

void TestMotion::playToFrameStepsWithEachDelay() {
    TestProgram t;
    t.fmParams().setSpeed(0);
    auto& hook = t.fmMain().scene.ImgHook;
    hook.setCurrentFrame(5);
    // Already on the target frame, PlayToFrame must not wait at all, not even for zero
    // milliseconds; the clock reading alone would not show that.
    const int waits = t.clock.waitCount();
    t.motion().PlayToFrame(hook, 5, crane::pdToward);
    QCOMPARE(t.clock.waitCount(), waits);

    FrameLog log(t, hook);
    const int start = static_cast<int>(t.clock.ticks());
    t.motion().PlayToFrame(hook, 2, crane::pdToward);
    log.timer.setEnabled(false);
    QCOMPARE(hook.currentFrame(), 2);
    // Notes are taken each millisecond, so each frame is seen one in.
    const QList<QPair<int, int>> expected{{4, start + 1}, {3, start + 21}, {2, start + 41}};
    QCOMPARE(log.frames, expected);
    // Each frame is set first and then held for 20 ms, the last one included: 3 * 20 = 60. Frame 5
    // is not in the log because 4 replaces it before the first tick.
    QCOMPARE(static_cast<int>(t.clock.ticks()), start + 60);

    // Forward play wraps past the end.
    hook.setCurrentFrame(5);
    t.motion().PlayToFrame(hook, 1, crane::pdForward);
    QCOMPARE(hook.currentFrame(), 1);
}

void TestMotion::hookTravelsInPacedStepsAndSnaps_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<int>("pauses");
    // The counts fit one pause per full 15 pixels: 50 gives 3, 230 gives 15 and 14 gives none. The
    // rest of the way is covered without a pause.
    QTest::newRow("one column right") << int(crane::tdRight) << QPoint(63, 88) << 3;
    QTest::newRow("no distance") << int(crane::tdDown) << QPoint(13, 88) << 0;
    QTest::newRow("down 230") << int(crane::tdDown) << QPoint(13, 318) << 15;
    QTest::newRow("up 14") << int(crane::tdUp) << QPoint(13, 74) << 0;
}

void TestMotion::hookTravelsInPacedStepsAndSnaps() {
    QFETCH(int, direction);
    QFETCH(QPoint, target);
    QFETCH(int, pauses);
    TestProgram t;
    auto& scene = t.fmMain().scene;
    int busyDuring = 0;
    // Reads BusyDepth from inside the travel. It fires only if the clock moves on, so busyDuring
    // means something only in rows with pauses.
    t.clock.schedule(1, [&] { busyDuring = t.state().BusyDepth; });
    const int waits = t.clock.waitCount();
    const auto start = t.clock.ticks();
    t.hook().TravelHook(direction, target.x(), target.y());
    // Each paced step waits 50 ms, halved at the starting speed.
    QCOMPARE(static_cast<int>(t.clock.ticks() - start), pauses * 25);
    if (pauses == 0) {
        QCOMPARE(t.clock.waitCount(), waits);
    }
    QCOMPARE(scene.ImgHook.geometry().topLeft(), target);
    // The carriage follows the hook sideways and its height follows the hook down: for (63, 88)
    // its left is 77 and its height 60.
    QCOMPARE(scene.ImgCarriage.left(), target.x() + 14);
    QCOMPARE(scene.ImgCarriage.height(), target.y() - 28);
    QCOMPARE(t.state().BusyDepth, 0);
    if (pauses > 0) {
        QCOMPARE(busyDuring, 1);
    }
}

void TestMotion::gripPlaysOnlyWhenItChanges() {
    TestProgram t;
    auto& hook = t.fmMain().scene.ImgHook;
    t.fmParams().setSpeed(0);
    const auto start = t.clock.ticks();
    t.hook().AnimateGrip(true);
    QVERIFY(t.hook().Gripping());
    QCOMPARE(hook.currentFrame(), 6);
    // Six frame changes, from 0 to 6, at 20 ms each.
    QCOMPARE(static_cast<int>(t.clock.ticks() - start), 120);

    const int waits = t.clock.waitCount();
    t.hook().AnimateGrip(true);
    QCOMPARE(t.clock.waitCount(), waits);
    QCOMPARE(t.state().BusyDepth, 0);

    t.hook().SetGrip(false);
    // Unlike AnimateGrip, SetGrip jumps straight to the end frame without a wait.
    QCOMPARE(hook.currentFrame(), 0);
    QCOMPARE(t.clock.waitCount(), waits);
}

QTEST_MAIN(TestMotion)
#include "tst_motion.moc"

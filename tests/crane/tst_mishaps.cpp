/*
 * Checks what happens when a brick is lost or the ship leaves or sinks, including voyages cut
 * short by a restart or by closing the window. Lost bricks come about through an ordinary release
 * command, while capsize and departure are started directly on the mishaps object once the holds
 * are loaded. The helpers carry bricks from quay column 1 and work out how long a thrown brick
 * flies, and the tests compare picture positions, frames and state with those results.
 */
#include "controls/Frames.h"
#include "model/Commands.h"
#include "support/TestProgram.h"

#include <QTest>

using namespace model;

namespace {

// Carries the top brick of quay column 1 over `position`, the hook raised or lowered.
void carryOver(TestProgram& t, int position, bool lowered) {
    t.crane().DoCommand(cmdDown, 0);
    t.crane().DoCommand(cmdGrab, 0);
    t.crane().DoCommand(cmdUp, 0);
    // The argument is a distance, so position - 1 is right only if the crane starts over column 1:
    // position 8 gives a move of 7.
    t.crane().DoCommand(cmdRight, position - 1);
    if (lowered) {
        t.crane().DoCommand(cmdDown, 0);
    }
}

// Loads the quay bricks of column 1 into the given holds, one each, bottom brick last.
void load(TestProgram& t, const std::vector<int>& holds) {
    for (const int hold : holds) {
        carryOver(t, hold, true);
        t.crane().DoCommand(cmdRelease, 0);
        t.crane().DoCommand(cmdUp, 0);
        // Returns to column 1, from which carryOver counts. Without this, the move of 9 meant for
        // hold 10 would start at hold 5 and end at column 14.
        t.crane().DoCommand(cmdLeft, hold - 1);
    }
}

// Where a brick thrown out of the funnel at `dx` per step comes down, given its start.
int thrownSteps(int top) {
    int steps = 0;
    // After n steps the top has changed by n * n - 26 * n: the brick is 169 pixels up at step 13
    // and back at its starting height at step 26. The flight ends once the edge 39 below the top
    // reaches 514.
    for (int dy = -25; top + 39 < 408 + 106; dy += 2) {
        top += dy;
        ++steps;
    }
    return steps;
}

} // namespace

class TestMishaps : public QObject {
    Q_OBJECT

private slots:
    void brickLostInTheSeaFloatsWithoutItsWeight();
    void funnelThrowsTheBrickIntoTheSea();
    void capsizeHeelsToTheHeavierSide_data();
    void capsizeHeelsToTheHeavierSide();
    void departureSailsAwayAndTheRingBlinks();
    void restartDuringAVoyageResetsQuietly_data();
    void restartDuringAVoyageResetsQuietly();
    void closingDuringAVoyageRestoresTheState();
};

void TestMishaps::brickLostInTheSeaFloatsWithoutItsWeight() {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        TestProgram t(seed);
        t.layOut({std::vector<int>{7}, {3, 4}, {}});
        carryOver(t, 13, false);
        const int left = t.harbour().carriedPicture()->left();
        t.crane().DoCommand(cmdRelease, 0);

        QCOMPARE(t.world().LostBricks().size(), std::size_t(1));
        const harbour::TBrick& lost = t.harbour().picture(t.world().LostBricks().front().id);
        QVERIFY(lost.isVisible());
        QCOMPARE(lost.left(), left); // a plain drop falls straight down
        const int bottom = lost.top() + lost.height();
        // The resting depth may differ between seeds, so a range is accepted instead of one value.
        QVERIFY2(bottom >= 485 && bottom <= 514, qPrintable(QString::number(bottom)));
        const auto& floating = t.fmMain().scene.ImgBrick;
        // The lost brick keeps frame 12 of the floating picture, while that picture itself must be
        // hidden and back at frame 0 when the command ends.
        QCOMPARE(lost.picture().frameImage(0), floating.picture().frameImage(12));
        QVERIFY(!floating.isVisible());
        QCOMPARE(floating.currentFrame(), 0);
        QVERIFY(!t.fmMain().scene.ImgSplash.isVisible());
        QVERIFY(!t.world().AllLoaded());
        QCOMPARE(t.state().BusyDepth, 0);
        // Bricks made later show the whole crate again.
        QCOMPARE(t.harbour().newBrick(1)->picture().frameImage(0).pixelColor(20, 3),
                 floating.picture().frameImage(0).pixelColor(20, 3));
    }
}

void TestMishaps::funnelThrowsTheBrickIntoTheSea() {
    QSet<int> sides;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        TestProgram t(seed);
        t.layOut({std::vector<int>{2}, {1, 1}, {}});
        carryOver(t, 8, true);
        const int left = t.harbour().carriedPicture()->left();
        const int tubeTop = t.fmMain().scene.ImgTube.top();
        t.crane().DoCommand(cmdRelease, 0);

        QVERIFY(!t.world().Carried());
        QCOMPARE(t.world().LostBricks().size(), std::size_t(1));
        QCOMPARE(t.world().CountBricks(5, 11), 0);
        QCOMPARE(t.fmMain().scene.ImgTube.currentFrame(), 0);
        // It fell into the mouth until its top passed the funnel's, then flew out sideways.
        int top = t.fmMain().scene.ImgHook.top() + 45;
        // The fall grows by 2 each step and is made in whole steps, so the throw may start below
        // the funnel's top: with 13 pixels to go, 2 + 4 + 6 = 12 is too little and the next 8
        // makes it 20.
        for (int v = 2; top < tubeTop; v += 2) {
            top += v;
        }
        const int steps = thrownSteps(top);
        const int shift = t.harbour().picture(t.world().LostBricks().front().id).left() - left;
        // The sideways speed stays the same throughout a throw, so the total shift must divide
        // evenly by the number of steps.
        QCOMPARE(shift % steps, 0);
        const int dx = shift / steps;
        QVERIFY2(std::abs(dx) >= 1 && std::abs(dx) <= 4, qPrintable(QString::number(dx)));
        sides.insert(dx > 0 ? 1 : -1);
    }
    // Over the twelve seeds, throws to both sides must occur.
    QCOMPARE(sides.size(), 2);
}

void TestMishaps::capsizeHeelsToTheHeavierSide_data() {
    QTest::addColumn<std::vector<int>>("holds");
    QTest::addColumn<int>("frame");
    // The brick of weight 1 goes to hold 5 and the 2 to hold 10, so the right side is heavier; the
    // reversed list puts the 2 on the left.
    QTest::newRow("right heavier") << std::vector<int>{5, 10} << 4;
    QTest::newRow("left heavier") << std::vector<int>{10, 5} << 2;
}

void TestMishaps::capsizeHeelsToTheHeavierSide() {
    QFETCH(std::vector<int>, holds);
    QFETCH(int, frame);
    TestProgram t;
    t.layOut({std::vector<int>{2, 1}, {}, {}}); // the top brick (1) goes first
    load(t, holds);
    QVERIFY(t.world().AllLoaded());
    QVERIFY(!t.world().Balanced());
    auto& scene = t.fmMain().scene;
    t.run([&t] { t.mishaps().Capsize(); });
    QCOMPARE(scene.ImgBoat.currentFrame(), frame);
    QCOMPARE(t.world().Tilt(), frame == 4 ? 2 : -2);
    // It sinks in 2-pixel steps until its bottom edge meets the waterline strip's.
    const int sunk = scene.ImgBoat.top() + scene.ImgBoat.height() -
                     (scene.ImgWaves.top() + scene.ImgWaves.height());
    QVERIFY2(sunk == 0 || sunk == 1, qPrintable(QString::number(sunk)));
    QCOMPARE(scene.ImgTube.top(), scene.ImgBoat.top() - 90);
    QCOMPARE(scene.ImgSnubber.currentFrame(), 2);
    QVERIFY(!t.state().InPort);
    QVERIFY(!scene.btCmdDown.isEnabled());
    QVERIFY(t.balloon().isShown());
    QCOMPARE(t.balloon().Text(),
             QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку."));
    // The cargo went down with the ship, on the steeper floors.
    for (const int hold : holds) {
        QCOMPARE(t.harbour().picture(t.world().column(hold).Bricks.front().id).geometry().topLeft(),
                 t.harbour().brickPlace(hold, 0));
    }
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(t.loop().hints().isOn());
}

void TestMishaps::departureSailsAwayAndTheRingBlinks() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    // Equal weights balance although hold 5 is three columns from the funnel at column 8 and hold
    // 10 only two, so distance does not count.
    load(t, {5, 10});
    QVERIFY(t.world().Balanced());
    auto& scene = t.fmMain().scene;
    // Starts as true so that the check also fails if the callback at tick 200 never ran.
    bool hintsDuring = true;
    t.clock.schedule(200, [&] { hintsDuring = t.loop().hints().isOn(); });
    t.run([&t] { t.mishaps().SailAway(); });
    QVERIFY(!hintsDuring);
    QVERIFY(t.loop().hints().isOn());
    QVERIFY(scene.ImgBoat.left() >= 803);
    QCOMPARE(scene.ImgWaves.left(), scene.ImgBoat.left());
    QCOMPARE(scene.ImgTube.left(), scene.ImgBoat.left() + 157);
    // 489 is the brick's left edge with the ship at 210, so the brick must have travelled as far
    // as the hull: with the hull at 803 it would be at 1082.
    QCOMPARE(t.harbour().picture(t.world().column(10).Bricks.front().id).left(),
             489 + scene.ImgBoat.left() - 210);
    QCOMPARE(t.balloon().Text(), QStringLiteral("Вітаю!\rКорабель вирушив з порту."));
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    const int ring = scene.ImgRing.currentFrame();
    t.clock.advance(500);
    QCOMPARE(scene.ImgRing.currentFrame(), 1 - ring);
    t.clock.advance(1500);
    QVERIFY(t.balloon().isShown()); // the message stays until the next reset
}

void TestMishaps::restartDuringAVoyageResetsQuietly_data() {
    QTest::addColumn<bool>("sail");
    QTest::newRow("departure") << true;
    QTest::newRow("capsize") << false;
}

void TestMishaps::restartDuringAVoyageResetsQuietly() {
    QFETCH(bool, sail);
    TestProgram t;
    // Weights 3 and 3 balance for the departure; 3 and 4 do not, as the capsize needs.
    t.layOut({std::vector<int>{3, sail ? 3 : 4}, {}, {}});
    load(t, {5, 10});
    auto& scene = t.fmMain().scene;
    int leftAtRequest = 0;
    t.clock.schedule(130, [&] {
        leftAtRequest = scene.ImgBoat.left();
        t.game().btRestartClick();
    });
    const auto start = t.clock.ticks();
    t.run([&] { sail ? t.mishaps().SailAway() : t.mishaps().Capsize(); });
    // With the click at tick 130, at most 25 ticks remain for finishing the step and resetting.
    QVERIFY(t.clock.ticks() - start <= 155); // the end of the step under way
    QVERIFY(leftAtRequest > 0);
    QCOMPARE(scene.ImgBoat.geometry().topLeft(), QPoint(210, 338));
    QCOMPARE(scene.ImgBoat.currentFrame(), 0);
    QVERIFY(t.state().InPort);
    QVERIFY(!t.balloon().isShown());
    QVERIFY(!t.fmMain().RingBlinkTimer.isEnabled());
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(t.loop().hints().isOn());
    QCOMPARE(t.world().CountBricks(1, 3), 2);
}

void TestMishaps::closingDuringAVoyageRestoresTheState() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    load(t, {5, 10});
    // Closing the window in mid-voyage must still let SailAway return with the busy count at 0 and
    // the hints on, and without its farewell message.
    t.clock.schedule(100, [&t] { t.fmMain().close(); });
    t.run([&t] { t.mishaps().SailAway(); });
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(t.loop().hints().isOn());
    QVERIFY(!t.balloon().isShown());
}

QTEST_MAIN(TestMishaps)
#include "tst_mishaps.moc"

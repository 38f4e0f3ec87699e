/*
 * Drives a complete program instance through end-to-end games: lays out piles, moves crates by
 * keys or a recorded program, lets the ship leave, then compares model, pictures and balloon text.
 * Each test builds its own TestProgram, so no game state passes between tests. Time comes from
 * that object's clock, and a simulated key or click may run it through a whole move or wait before
 * returning. Whatever must happen in the middle of an action is therefore scheduled before the
 * input that starts it.
 */
#include "model/Commands.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "support/TestProgram.h"

#include <QFileInfo>
#include <QTest>

using namespace model;

// Whole games, played the way a pupil plays them: through the keys, the buttons and the
// pictures of the scene, with every message answered as it comes.
class TestStories : public QObject {
    Q_OBJECT

private slots:
    void fullGameByKeyboardThenANewTaskFromTheRing();
    void fullGameByARecordedProgram();
    void capsizeThenEnterStartsAgain();
    void bricksLostInTheSeaAndTheFunnelThenRestart();
    void restartAndNewTaskInTheMiddleOfThings();
    void closingDuringAWaitARunOrAVoyageSavesQuietly_data();
    void closingDuringAWaitARunOrAVoyageSavesQuietly();
};

void TestStories::fullGameByKeyboardThenANewTaskFromTheRing() {
    TestProgram t;
    // A pile is listed from bottom to top, so the 2 leaves column 1 before the 1. The holds end
    // level: 2 + 1 on the left against 3 on the right.
    t.layOut({std::vector<int>{1, 2}, {}, {3}});
    t.carryByKeys(3, 9); // 3 to the right
    t.carryByKeys(1, 5); // 2 to the left
    t.carryByKeys(1, 6); // 1 to the left
    QVERIFY(t.world().Balanced());
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());
    t.key(Qt::Key_Return); // in port: the bollard sends the ship off
    QVERIFY(!t.state().InPort);
    QCOMPARE(t.balloon().Text(), QStringLiteral("Вітаю!\rКорабель вирушив з порту."));
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    // Copied before the ring is clicked, because that click replaces CurrentTask.
    const model::TTask done = t.game().CurrentTask;
    t.click(t.fmMain().scene.ImgRing);
    QVERIFY(t.state().InPort);
    QCOMPARE_NE(t.game().CurrentTask, done);
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestStories::fullGameByARecordedProgram() {
    TestProgram t;
    t.layOut({std::vector<int>{4}, {4}, {}});
    auto& s = t.fmMain().scene;
    // Over pile 1: down, grab, up, right 4 (to 5), down, release, up, left 3 (to 2),
    // down, grab, up, right 7 (to 9), down, release, up.
    t.recordByButtons({{cmdDown, 0},
                       {cmdGrab, 0},
                       {cmdUp, 0},
                       {cmdRight, 4},
                       {cmdDown, 0},
                       {cmdRelease, 0},
                       {cmdUp, 0},
                       {cmdLeft, 3},
                       {cmdDown, 0},
                       {cmdGrab, 0},
                       {cmdUp, 0},
                       {cmdRight, 7},
                       {cmdDown, 0},
                       {cmdRelease, 0},
                       {cmdUp, 0}});
    // The 15 recorded commands plus the heading, begin and end lines make 18.
    QCOMPARE(t.fmScript().store().count(), 18);
    QCOMPARE(t.world().CranePos(), 1); // recording moves nothing

    // Set up before the click, which returns only when the run and the voyage are over; a message
    // waiting inside it could not be answered afterwards.
    t.dismissEvery(30000);
    t.click(s.btExecScript);
    t.dismissEvery(0);
    // The bollard is never clicked here: a program that ends with the cargo balanced sends the
    // ship off itself.
    QVERIFY(!t.state().InPort);
    QVERIFY(s.ImgBoat.left() >= 803);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    QVERIFY(t.state().ProgramFinished);
    QVERIFY(!t.state().ProgramFaulted);
}

void TestStories::capsizeThenEnterStartsAgain() {
    TestProgram t;
    t.layOut({std::vector<int>{1, 2}, {}, {}});
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 11);
    t.click(t.fmMain().scene.ImgSnubber);
    QVERIFY(!t.state().InPort);
    // The holds differ by only 1 (2 on the left, 1 on the right), yet the tilt is -2, so it is not
    // the weight difference; the minus sign means the left side is down.
    QCOMPARE(t.world().Tilt(), -2);
    QCOMPARE(t.balloon().Text(),
             QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку."));
    t.key(Qt::Key_Return);
    QVERIFY(t.state().InPort);
    QCOMPARE(quayWeights(t.world()),
             (std::array<std::vector<int>, 3>{std::vector<int>{1, 2}, {}, {}}));
    QVERIFY(!t.balloon().isShown());
}

void TestStories::bricksLostInTheSeaAndTheFunnelThenRestart() {
    TestProgram t;
    t.layOut({std::vector<int>{1, 2, 3}, {}, {}});
    t.carryByKeys(1, 4); // over the sea
    t.carryByKeys(1, 8); // into the funnel
    QCOMPARE(t.world().LostBricks().size(), std::size_t(2));
    QVERIFY(t.fmMain().scene.btRestart.font().bold());
    QCOMPARE(t.fmMain().scene.ImgTube.currentFrame(), 0);
    QString told;
    // The text is read at 50 ms, before the dismissal at 100 ms closes the balloon; both are
    // queued first because the key press waits for the answer.
    t.clock.schedule(50, [&] { told = t.balloon().Text(); });
    t.dismissLater(100);
    t.key(Qt::Key_Return); // in port with cargo missing
    QCOMPARE(told, QStringLiteral("Не всі вантажі завантажено!"));
    QCOMPARE(t.state().BusyDepth, 0);
    t.click(t.fmMain().scene.btRestart);
    QVERIFY(t.world().LostBricks().empty());
    QCOMPARE(t.world().CountBricks(1, 1), 3);
    QVERIFY(!t.fmMain().scene.btRestart.font().bold());
}

void TestStories::restartAndNewTaskInTheMiddleOfThings() {
    TestProgram t;
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    auto& s = t.fmMain().scene;
    // In the middle of a crane move.
    t.clock.schedule(40, [&] { t.click(s.btRestart); });
    t.key(Qt::Key_Right);
    t.key(Qt::Key_Right);
    // Two steps right from column 1 would give 3; the restart during the first one puts the crane
    // back at 1, so only the second counts.
    QCOMPARE(t.world().CranePos(), 2);
    t.clock.schedule(40, [&] { t.click(s.ImgRing); });
    t.key(Qt::Key_Down);
    QVERIFY(!t.world().HookLowered());
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);

    // In the middle of a departure.
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 10);
    // Queued after the carries, which use up clock time themselves, so that the 300 ms run from
    // the departure.
    t.clock.schedule(300, [&] { t.click(s.ImgRing); });
    const model::TTask before = t.game().CurrentTask;
    t.click(s.ImgSnubber);
    QVERIFY(t.state().InPort);
    QCOMPARE_NE(t.game().CurrentTask, before);
    QCOMPARE(s.ImgBoat.left(), 210);
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestStories::closingDuringAWaitARunOrAVoyageSavesQuietly_data() {
    // Selects the branch of the test: 0 for a waiting message, 1 for a running program, any other
    // value for the voyage.
    QTest::addColumn<int>("when");
    QTest::newRow("a message waits") << 0;
    QTest::newRow("a program runs") << 1;
    QTest::newRow("the ship sails") << 2;
}

void TestStories::closingDuringAWaitARunOrAVoyageSavesQuietly() {
    QFETCH(int, when);
    TestProgram t;
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    auto& s = t.fmMain().scene;
    t.clock.schedule(700, [&t] { t.fmMain().close(); });
    if (when == 0) {
        // The hook is already up at the start, so raising it is refused.
        t.click(s.btCmdUp); // refused: the message waits
    } else if (when == 1) {
        // One long move keeps the run busy; from column 1 it would end at 13, still within the
        // crane's reach.
        t.fmScript().store().InsertEntry(cmdRight, 12);
        t.click(s.btExecScript);
    } else {
        t.carryByKeys(1, 5);
        t.carryByKeys(1, 10);
        t.clock.schedule(200, [&t] { t.fmMain().close(); });
        t.click(s.ImgSnubber);
    }
    QVERIFY(t.loop().isTerminating());
    QVERIFY(!t.fmMain().isVisible());
    // Closing must also unwind the wait it interrupted, or the depth would stay above 0.
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(t.loop().hints().isOn());
    QVERIFY(QFileInfo::exists(t.settingsPath()));
    // The expected size grows by two bytes for each program line, framing lines included: with the
    // single command of the running case, 4 lines give 17 + 8 = 25.
    QCOMPARE(QFileInfo(t.settingsPath()).size(), 17 + 2 * t.fmScript().store().count());
}

QTEST_MAIN(TestStories)
#include "tst_stories.moc"

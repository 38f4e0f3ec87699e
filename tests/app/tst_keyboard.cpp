/*
 * Sends keys and pointer input to the game and checks what they do in its current state: in port
 * or after a voyage, recording, running a program, or with the parameters panel or the script
 * window shown. keyMessage presses a key and catches the message it raises, and loadBoth puts two
 * crates aboard so that the ship can leave. Keys meant to arrive during a move or a run are
 * scheduled first, because the call that starts it returns only at its end.
 */
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/SpinEdit.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QFileInfo>
#include <QTest>

using namespace model;

namespace {

// Presses a key and returns the message it brought up, if any (answered at once).
QString keyMessage(TestProgram& t, int key, Qt::KeyboardModifiers modifiers = {}) {
    QString shown;
    // Both callbacks are set before the key is pressed, because a message that waits keeps t.key
    // from returning. The text is read at 5 and the message dismissed at 10.
    t.clock.schedule(5, [&] {
        if (t.balloon().isShown()) {
            shown = t.balloon().Text();
        }
    });
    t.dismissLater(10);
    t.key(key, modifiers);
    // When no message came, the two callbacks may still be pending. Moving 20 ticks on runs them
    // now, since the first writes to the local shown through a reference and must not outlive this
    // function.
    t.clock.advance(20);
    QCoreApplication::processEvents();
    return shown;
}

// The last weight of a pile lies on top, so right is carried first, to column 9, and left follows
// to column 5. Calling it with 2 and 2 balances the ship, while 2 and 3 capsizes it.
void loadBoth(TestProgram& t, int left, int right) {
    t.layOut({std::vector<int>{left, right}, {}, {}});
    for (const int hold : {9, 5}) {
        t.carryAtOnce(1, hold);
    }
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void arrowsSkipWhatWouldBeRefused_data();
    void arrowsSkipWhatWouldBeRefused();
    void spaceGrabsAndReleases();
    void craneKeysRestInRecordingAndDuringAnimations();
    void enterFollowsTheStateOfTheGame();
    void enterAsksToStopARun();
    void keysWithTheParametersPanelShown();
    void escapeAndAltF4CloseTheProgram_data();
    void escapeAndAltF4CloseTheProgram();
    void pointerHidesTheParametersPanel();
    void ringAndBollardAnswerOnlyOverTheirShapes();
    void bollardLightsOnlyInPortWithNothingBlinking();
    void ringMidTaskReplacesTheTask();
    void sceneLivesDuringWaits();
};

void TestKeyboard::arrowsSkipWhatWouldBeRefused_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("lowered");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("columnAfter");
    QTest::addColumn<bool>("loweredAfter");
    // Apart from Page Down, rows that end as they began are keys the crane could not obey: columns
    // 1 and 14 are the ends, and a lowered hook keeps the crane in place.
    QTest::newRow("left at 1") << 1 << false << int(Qt::Key_Left) << 1 << false;
    QTest::newRow("right at 14") << 14 << false << int(Qt::Key_Right) << 14 << false;
    QTest::newRow("right") << 3 << false << int(Qt::Key_Right) << 4 << false;
    QTest::newRow("left") << 3 << false << int(Qt::Key_Left) << 2 << false;
    QTest::newRow("left when lowered") << 3 << true << int(Qt::Key_Left) << 3 << true;
    QTest::newRow("right when lowered") << 3 << true << int(Qt::Key_Right) << 3 << true;
    QTest::newRow("down when lowered") << 3 << true << int(Qt::Key_Down) << 3 << true;
    QTest::newRow("up when raised") << 3 << false << int(Qt::Key_Up) << 3 << false;
    QTest::newRow("down") << 3 << false << int(Qt::Key_Down) << 3 << true;
    QTest::newRow("up") << 3 << true << int(Qt::Key_Up) << 3 << false;
    QTest::newRow("page down does nothing") << 3 << false << int(Qt::Key_PageDown) << 3 << false;
}

void TestKeyboard::arrowsSkipWhatWouldBeRefused() {
    QFETCH(int, column);
    QFETCH(bool, lowered);
    QFETCH(int, key);
    QFETCH(int, columnAfter);
    QFETCH(bool, loweredAfter);
    TestProgram t;
    // The crane starts in column 1, so column 14 takes a move of 13 and column 1 needs none.
    // Lowering comes after the move, as a lowered hook would block it.
    if (column > 1) {
        t.crane().DoCommand(cmdRight, column - 1);
    }
    if (lowered) {
        t.crane().DoCommand(cmdDown, 0);
    }
    // The empty text is part of the expectation: a key that cannot be obeyed is dropped without a
    // refusal message.
    QCOMPARE(keyMessage(t, key), QString());
    QCOMPARE(t.world().CranePos(), columnAfter);
    QCOMPARE(t.world().HookLowered(), loweredAfter);
}

void TestKeyboard::spaceGrabsAndReleases() {
    TestProgram t;
    t.layOut({std::vector<int>{4}, {}, {}});
    t.key(Qt::Key_Down);
    QCOMPARE(keyMessage(t, Qt::Key_Space), QString());
    QVERIFY(t.world().Carried());
    QVERIFY(t.hook().Gripping());
    QCOMPARE(keyMessage(t, Qt::Key_Space), QString());
    QVERIFY(!t.world().Carried());
    QCOMPARE(t.world().column(1).Count(), 1);
    t.key(Qt::Key_Up);
    t.key(Qt::Key_Right);
    t.key(Qt::Key_Down);
    // Column 2 is empty, so Space tries to grab there and is refused aloud: unlike the arrows it
    // does not skip a command that must fail.
    QCOMPARE(keyMessage(t, Qt::Key_Space), QStringLiteral("Помилка! \rНеможливо захопити."));
}

void TestKeyboard::craneKeysRestInRecordingAndDuringAnimations() {
    TestProgram t;
    t.click(t.fmMain().scene.btMode);
    // Recording opens the script window, so the focus is put back on the main window before the
    // keys are tried.
    t.fmMain().setFocus();
    t.key(Qt::Key_Right);
    t.key(Qt::Key_Down);
    QCOMPARE(t.world().CranePos(), 1);
    QVERIFY(!t.world().HookLowered());
    t.click(t.fmMain().scene.btMode);

    t.clock.schedule(30, [&t] { QTest::keyClick(&t.fmMain(), Qt::Key_Down); });
    t.crane().DoCommand(cmdRight, 3);
    QVERIFY(!t.world().HookLowered());
}

void TestKeyboard::enterFollowsTheStateOfTheGame() {
    // In port with cargo on the quay: the bollard explains, and waits.
    TestProgram t;
    QCOMPARE(keyMessage(t, Qt::Key_Return), QStringLiteral("Не всі вантажі завантажено!"));

    // After a departure, a new task.
    loadBoth(t, 2, 2);
    t.key(Qt::Key_Return);
    QVERIFY(!t.state().InPort);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    const model::TTask sailed = t.game().CurrentTask;
    t.key(Qt::Key_Return);
    QVERIFY(t.state().InPort);
    QCOMPARE_NE(t.game().CurrentTask, sailed);

    // After a capsize, the same task again.
    loadBoth(t, 2, 3);
    const model::TTask sunk = t.game().CurrentTask;
    t.key(Qt::Key_Return);
    QVERIFY(!t.state().InPort);
    QCOMPARE(t.world().Tilt(), 2);
    t.key(Qt::Key_Return);
    QVERIFY(t.state().InPort);
    QCOMPARE(t.game().CurrentTask, sunk);

    // With the script window shown, Enter after a voyage does nothing.
    loadBoth(t, 2, 3);
    t.sceneInput().ImgSnubberClick();
    t.controlPanel().ShowScript(true);
    t.fmMain().activateWindow();
    t.fmMain().setFocus();
    // Enter with the script window shown stands for running the program, which is not possible
    // after a voyage, so the game stays out of port and no task is laid out.
    QTest::keyClick(&t.fmMain(), Qt::Key_Return);
    QVERIFY(!t.state().InPort);
}

void TestKeyboard::enterAsksToStopARun() {
    TestProgram t;
    t.controlPanel().ShowScript(true);
    t.layOut({std::vector<int>{2}, {}, {}});
    auto& store = t.fmScript().store();
    // Undisturbed, the two moves would take the crane from 1 to 6 and on to 11. Enter at 300 falls
    // within the first one.
    store.InsertEntry(cmdRight, 5);
    store.InsertEntry(cmdRight, 5);
    t.clock.schedule(300, [&t] { QTest::keyClick(&t.fmMain(), Qt::Key_Return); });
    t.fmMain().setFocus();
    QTest::keyClick(&t.fmMain(), Qt::Key_Return); // Enter with the script shown runs it
    QCOMPARE(t.world().CranePos(), 6);            // the first move finished, the second never began
    QVERIFY(!t.state().ProgramFinished);
}

void TestKeyboard::keysWithTheParametersPanelShown() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btParams);
    QVERIFY(t.fmParams().isVisible());
    t.fmParams().seBrickCount()->setFocus();
    t.key(Qt::Key_Right);
    QCOMPARE(t.world().CranePos(), 1);

    // Enter lays the task out again only while nothing was done to it.
    t.world().MoveCrane(6); // as if the crane had moved, but nothing succeeded yet
    t.key(Qt::Key_Return);
    QCOMPARE(t.world().CranePos(), 1);
    QVERIFY(t.fmParams().isVisible());
    t.key(Qt::Key_Escape);
    QVERIFY(!t.fmParams().isVisible());
    QVERIFY(!s.btParams.isDown());
    QVERIFY(t.fmMain().isVisible());

    t.crane().DoCommand(cmdRight, 2);
    t.click(s.btParams);
    t.fmParams().seBrickCount()->setFocus();
    t.key(Qt::Key_Return);
    QCOMPARE(t.world().CranePos(), 3); // touched: no reset
}

void TestKeyboard::escapeAndAltF4CloseTheProgram_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fromScript");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << false << true;
    QTest::newRow("Esc in the script window") << int(Qt::Key_Escape) << 0 << true << true;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << false << true;
    QTest::newRow("Alt+F4 in the list") << int(Qt::Key_F4) << int(Qt::AltModifier) << true << true;
    QTest::newRow("Ctrl+Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier | Qt::ControlModifier)
                                 << false << false;
}

void TestKeyboard::escapeAndAltF4CloseTheProgram() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fromScript);
    QFETCH(bool, closes);
    TestProgram t;
    QWidget* target = &t.fmMain();
    if (fromScript) {
        t.controlPanel().ShowScript(true);
        target = t.fmScript().lbScript;
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(t.fmMain().isVisible(), !closes);
    QCOMPARE(QFileInfo::exists(t.settingsPath()), closes); // closing saves the settings
}

void TestKeyboard::pointerHidesTheParametersPanel() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btParams);
    // The restart button and a right click leave the panel open, while a left click on the sky or
    // on a step button hides it.
    t.click(s.btRestart);
    QVERIFY(t.fmParams().isVisible());
    QTest::mouseClick(&t.fmMain(), Qt::RightButton, {}, TestProgram::kSky);
    QVERIFY(t.fmParams().isVisible());
    QTest::mouseClick(&t.fmMain(), Qt::LeftButton, {}, TestProgram::kSky);
    QVERIFY(!t.fmParams().isVisible());
    QVERIFY(!s.btParams.isDown());

    t.click(s.btParams);
    t.click(s.btIncRStep);
    QVERIFY(!t.fmParams().isVisible());

    // While a program runs nothing hides it this way.
    t.click(s.btParams);
    // The flag is set by hand, so the click can be tried without a real run, and it is cleared
    // again before t is destroyed.
    t.state().Running = true;
    QTest::mouseClick(&t.fmMain(), Qt::LeftButton, {}, TestProgram::kSky);
    QVERIFY(t.fmParams().isVisible());
    t.state().Running = false;
}

void TestKeyboard::ringAndBollardAnswerOnlyOverTheirShapes() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    const model::TTask task = t.game().CurrentTask;
    // The ring's corner and the bollard's rope lie outside their shapes.
    const QPoint ringCorner = s.ImgRing.geometry().topLeft() + QPoint(1, 1);
    const QPoint rope = s.ImgSnubber.geometry().topLeft() + QPoint(3, 3);
    for (const QPoint p : {ringCorner, rope}) {
        QTest::mouseMove(&t.fmMain(), p);
        QCOMPARE(t.fmMain().cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&t.fmMain(), Qt::LeftButton, {}, p);
    }
    QCOMPARE(s.ImgRing.currentFrame(), 0);
    QCOMPARE(s.ImgSnubber.currentFrame(), 0);
    QCOMPARE(t.game().CurrentTask, task);
    QVERIFY(!t.balloon().isShown());

    QTest::mouseMove(&t.fmMain(), TestProgram::hotSpot(s.ImgRing));
    QCOMPARE(t.fmMain().cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(s.ImgRing.currentFrame(), 1);
    QTest::mouseMove(&t.fmMain(), TestProgram::kSky);
    QCOMPARE(s.ImgRing.currentFrame(), 0);
}

void TestKeyboard::bollardLightsOnlyInPortWithNothingBlinking() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    const QPoint bollard = TestProgram::hotSpot(s.ImgSnubber);
    QTest::mouseMove(&t.fmMain(), bollard);
    QCOMPARE(s.ImgSnubber.currentFrame(), 1);
    QTest::mouseMove(&t.fmMain(), TestProgram::kSky);
    QCOMPARE(s.ImgSnubber.currentFrame(), 0);

    loadBoth(t, 2, 2); // balanced: it blinks, and the pointer no longer changes it
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());
    t.clock.advance(500);
    // The blink may be in either phase here, so the frame is read instead of assumed. After 500
    // more ticks it must be the other one: 1 - 0 = 1 or 1 - 1 = 0.
    const int frame = s.ImgSnubber.currentFrame();
    QTest::mouseMove(&t.fmMain(), bollard);
    QCOMPARE(s.ImgSnubber.currentFrame(), frame);
    t.clock.advance(500);
    QCOMPARE(s.ImgSnubber.currentFrame(), 1 - frame);

    t.click(s.ImgSnubber); // sends the ship off
    QVERIFY(!t.state().InPort);
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());
    // Frame 2 is the bollard's picture once the ship is gone, besides 0 at rest and 1 when lit.
    QCOMPARE(s.ImgSnubber.currentFrame(), 2);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    QTest::mouseMove(&t.fmMain(), TestProgram::hotSpot(s.ImgRing));
    t.click(s.ImgRing); // the ring stops blinking and brings a new task
    QVERIFY(!t.fmMain().RingBlinkTimer.isEnabled());
    QVERIFY(t.state().InPort);
}

void TestKeyboard::ringMidTaskReplacesTheTask() {
    TestProgram t;
    // The move makes this a task in progress: the crane stands in column 3 and has to be back in
    // column 1 with the new task.
    t.crane().DoCommand(cmdRight, 2);
    const model::TTask before = t.game().CurrentTask;
    t.click(t.fmMain().scene.ImgRing);
    QCOMPARE_NE(t.game().CurrentTask, before);
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
    QCOMPARE(t.world().CranePos(), 1);
}

void TestKeyboard::sceneLivesDuringWaits() {
    TestProgram t;
    auto& waves = t.fmMain().scene.ImgWaves;
    int changes = 0;
    int last = waves.currentFrame();
    // Looks at the waves every 100 ticks and counts at most one change a look. A wait of 1000
    // gives about ten looks, of which at least 8 must find a new frame.
    platform::PeriodicTimer watch(t.clock, 100, [&] {
        changes += waves.currentFrame() != last ? 1 : 0;
        last = waves.currentFrame();
    });
    watch.setEnabled(true);
    t.dismissLater(1000);
    t.balloon().ShowBalloon(QStringLiteral("x"), true);
    QVERIFY(changes >= 8);
    // Counted afresh for the move from column 1 to 14, the longest there is, which must let the
    // waves run too.
    changes = 0;
    t.crane().DoCommand(cmdRight, 13);
    QVERIFY(changes >= 5);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

#include "crane/Hook.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace model;

// Input where it meets a wait: presses and releases apart, as a hand makes them, landing
// while the crane travels, a message waits or the ship sails; afterwards the picture must
// still say what the model says.
class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void enterWithTheParametersDuringTheFirstCommandRestartsAfterItsStep();
    void parametersFirstOpenedDuringATravelComeUpWhole();
    void restartThatClosesAMessageIsCarriedOutAtOnce_data();
    void restartThatClosesAMessageIsCarriedOutAtOnce();
    void heldStopButtonNeverStartsTheProgramAgain_data();
    void heldStopButtonNeverStartsTheProgramAgain();
    void escapeWithTheParametersOverTheNotepadOnlyClosesThem();
    void resetDuringTheGripsOpeningShowsItOpen_data();
    void resetDuringTheGripsOpeningShowsItOpen();
    void voyageStartedWhileTheHookLowersIsNotUndone_data();
    void voyageStartedWhileTheHookLowersIsNotUndone();
    void bollardComesToRestWhenACrateIsLiftedOut();
    void ringComesToRestWhenTheNextTaskIsLaidOut();
    void liftingACrateOutLightensTheShipBeforeTheHookMoves();
};

namespace {

// The hook stands where the model puts it, showing the grip the model says.
void compareHookWithModel(TestProgram& t) {
    const auto& hook = t.fmMain().scene.ImgHook;
    const auto& places = t.fmMain().places;
    QCOMPARE(hook.left(),
             (t.world().CranePos() - 1) * harbour::Harbour::kColumnPitch + places.HookOriginLeft);
    if (!t.world().HookLowered()) {
        QCOMPARE(hook.top(), places.HookOriginTop);
    }
    QCOMPARE(hook.currentFrame(), t.hook().Gripping() ? hook.picture().frameCount() - 1 : 0);
}

// Runs the clock until nothing is under way and no input is left to come.
void settle(TestProgram& t, std::uint32_t ms = 8000) {
    t.clock.advance(ms);
    QCoreApplication::processEvents();
    QCOMPARE(t.state().BusyDepth, 0);
}

// The crates of `piles` loaded one by one through the crane, the first into the left hold
// and the second into the right one; the hook ends raised over the right hold.
void loadTwo(TestProgram& t, int left, int right) {
    t.layOut({std::vector<int>{right, left}, {}, {}});
    for (const auto& [code, arg] : std::vector<std::pair<int, int>>{{cmdDown, 0},
                                                                    {cmdGrab, 0},
                                                                    {cmdUp, 0},
                                                                    {cmdRight, 5},
                                                                    {cmdDown, 0},
                                                                    {cmdRelease, 0},
                                                                    {cmdUp, 0},
                                                                    {cmdLeft, 5},
                                                                    {cmdDown, 0},
                                                                    {cmdGrab, 0},
                                                                    {cmdUp, 0},
                                                                    {cmdRight, 9},
                                                                    {cmdDown, 0},
                                                                    {cmdRelease, 0},
                                                                    {cmdUp, 0}}) {
        t.crane().DoCommand(code, arg);
    }
    QVERIFY(t.world().AllLoaded());
    QCOMPARE(t.world().CranePos(), 10);
}

} // namespace

// Found by playing: Enter with the parameters panel open laid the task out again at once,
// under the running travel; the travel then ended over column 14 with the crane at column 1.
void TestWaits::enterWithTheParametersDuringTheFirstCommandRestartsAfterItsStep() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    const auto piles = quayWeights(t.world());
    for (int i = 1; i < 13; ++i) {
        t.click(s.btIncRStep);
    }
    QCOMPARE(t.rules().rightStep(), 13);

    t.holdLater(60, TestProgram::hotSpot(s.btParams), 40);
    t.keyLater(150, Qt::Key_Return, 70);
    t.holdLater(0, TestProgram::hotSpot(s.btCmdRight), 30);
    settle(t);

    QVERIFY(!t.fmParams().isVisible()); // a key on the main window closes the panel
    QCOMPARE(t.world().CranePos(), 1);
    QCOMPARE(quayWeights(t.world()), piles);
    QVERIFY(!t.state().AbortRequested);
    compareHookWithModel(t);

    // The crane goes on from where it stands: lowered onto the first pile, it grabs that
    // pile's top crate where it stands.
    t.keyLater(0, Qt::Key_Down, 50);
    settle(t);
    t.keyLater(0, Qt::Key_Space, 50);
    settle(t);
    QVERIFY(t.world().Carried());
    QCOMPARE(t.world().Carried()->weight, piles.at(0).back());
    QCOMPARE(t.harbour().carriedPicture()->geometry().topLeft(),
             s.ImgHook.geometry().topLeft() + QPoint(crane::Hook::kCarryX, crane::Hook::kCarryY));
    compareHookWithModel(t);
}

// The parameters panel is made when it is first opened: opened for the first time while the
// crane travels, it comes up whole over its button with the values the task was made with,
// and the travel ends where the model says.
void TestWaits::parametersFirstOpenedDuringATravelComeUpWhole() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    QCOMPARE(t.fmParams().findChild<settings::SpinEdit*>(), nullptr);
    const int crates = t.world().CountBricks(1, kColumnCount);
    for (int i = 1; i < 13; ++i) {
        t.click(s.btIncRStep);
    }

    bool openDuringTheTravel = false;
    t.clock.schedule(300, [&t, &openDuringTheTravel] {
        openDuringTheTravel = t.state().BusyDepth > 0 && t.fmParams().isVisible();
    });
    t.holdLater(200, TestProgram::hotSpot(s.btParams), 40);
    t.holdLater(0, TestProgram::hotSpot(s.btCmdRight), 30);
    settle(t);

    QVERIFY(openDuringTheTravel);

    QVERIFY(t.fmParams().isVisible());
    QVERIFY(s.btParams.isDown());
    QCOMPARE(t.fmParams().geometry().bottom() + 1 + 5, s.btParams.top());
    QCOMPARE(t.world().CranePos(), 14);
    compareHookWithModel(t);
    for (QWidget* field : std::initializer_list<QWidget*>{
             t.fmParams().seBrickCount(), t.fmParams().seMaxWeight(), t.fmParams().tbSpeed()}) {
        QVERIFY(field->isVisible());
    }
    QCOMPARE(t.fmParams().seBrickCount()->findChild<QLineEdit*>()->text(), QString::number(crates));
    QCOMPARE(t.fmParams().seMaxWeight()->value(), t.fmParams().MaxWeight());
    QCOMPARE(t.fmParams().tbSpeed()->value(), t.fmParams().speed());

    // The fields made mid-travel answer the pupil: with the scene touched, no new task.
    QTest::keyClick(t.fmParams().seBrickCount(), Qt::Key_Up);
    settle(t);
    QCOMPARE(t.fmParams().BrickCount(), crates + 1);
    QCOMPARE(t.world().CountBricks(1, kColumnCount), crates);
    QCOMPARE(t.world().CranePos(), 14);
    compareHookWithModel(t);
}

// Found by playing: the click that closed a message waiting at the top was parked, and the
// restart (or the new task) then fired inside the next command.
void TestWaits::restartThatClosesAMessageIsCarriedOutAtOnce_data() {
    QTest::addColumn<bool>("ring");
    QTest::addColumn<int>("heldMs");
    QTest::newRow("restart, a quick click") << false << 0;
    QTest::newRow("restart, held") << false << 120;
    QTest::newRow("the ring, a quick click") << true << 0;
    QTest::newRow("the ring, held") << true << 120;
}

void TestWaits::restartThatClosesAMessageIsCarriedOutAtOnce() {
    QFETCH(bool, ring);
    QFETCH(int, heldMs);
    TestProgram t(5);
    auto& s = t.fmMain().scene;
    t.keyLater(0, Qt::Key_Right, 40);
    settle(t);
    t.keyLater(0, Qt::Key_Right, 40);
    settle(t);
    QCOMPARE(t.world().CranePos(), 3);

    QString shown;
    t.clock.schedule(100, [&] { shown = t.balloon().Text(); });
    t.holdLater(200, ring ? TestProgram::hotSpot(s.ImgRing) : TestProgram::hotSpot(s.btRestart),
                static_cast<std::uint32_t>(heldMs));
    t.holdLater(0, TestProgram::hotSpot(s.ImgSnubber), 50);
    t.clock.advance(200 + static_cast<std::uint32_t>(heldMs) + 10);
    QCoreApplication::processEvents();

    QCOMPARE(shown, QStringLiteral("Не всі вантажі завантажено!"));
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(!t.state().AbortRequested);
    QCOMPARE(t.world().CranePos(), 1);
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
    compareHookWithModel(t);

    // The next command is carried out whole, with no reset inside it.
    t.keyLater(0, Qt::Key_Right, 40);
    settle(t);
    QCOMPARE(t.world().CranePos(), 2);
    compareHookWithModel(t);
}

// Found by playing: a press on "Припинити виконання" held until the run had ended clicked
// the button it had turned back into, and the program ran again from "початок".
void TestWaits::heldStopButtonNeverStartsTheProgramAgain_data() {
    QTest::addColumn<bool>("duringTheError");
    QTest::addColumn<int>("heldMs");
    QTest::newRow("while the first error waits, held 150 ms") << true << 150;
    QTest::newRow("while the first error waits, a quick click") << true << 0;
    QTest::newRow("through the end of a long move") << false << 3000;
}

void TestWaits::heldStopButtonNeverStartsTheProgramAgain() {
    QFETCH(bool, duringTheError);
    QFETCH(int, heldMs);
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.fmParams().setSpeed(0);
    if (duringTheError) {
        t.recordByButtons(
            {{cmdGrab, 0}, {cmdDown, 0}, {cmdUp, 0}, {cmdGrab, 0}, {cmdDown, 0}, {cmdUp, 0}});
    } else {
        t.recordByButtons({{cmdRight, 13}, {cmdDown, 0}});
    }
    t.click(s.btMode);

    int starts = 0;
    bool pressed = false;
    std::uint32_t releasedAt = 0;
    bool everLowered = false;
    platform::PeriodicTimer watch(t.clock, 10, [&] {
        // Messages are answered with the right button, never while the stop button is held.
        if (t.balloon().isShown() && pressed && t.clock.ticks() > releasedAt + 100) {
            QTest::mouseClick(t.fmMain().windowHandle(), Qt::RightButton, {}, TestProgram::kSky);
        }
        everLowered = everLowered || t.world().HookLowered();
        if (t.fmScript().lbScript->itemIndex() == 1 && t.state().Running) {
            starts += t.state().ProgramFinished ? 0 : 1;
        }
        const bool due = duringTheError ? t.balloon().isShown()
                                        : t.world().CranePos() == 14 && s.ImgHook.left() < 600;
        if (!pressed && due) {
            pressed = true;
            releasedAt = t.clock.ticks() + static_cast<std::uint32_t>(heldMs);
            t.holdLater(0, s.btExecScript.geometry().center(), static_cast<std::uint32_t>(heldMs));
        }
    });
    watch.setEnabled(true);
    t.holdLater(0, s.btExecScript.geometry().center(), 40);
    settle(t, 12000);
    watch.setEnabled(false);

    QVERIFY(pressed);
    QVERIFY(!t.state().Running);
    QVERIFY(!t.state().ProgramFinished); // stopped before "кінець": no verdict
    QVERIFY(!everLowered);               // the line after the stopped one never ran
    QCOMPARE(s.btExecScript.caption(), QStringLiteral("Виконати програму"));
    QVERIFY(s.btExecScript.isEnabled());
    QCOMPARE(t.fmScript().lbScript->itemIndex(), 2); // the line the stop came on
    QVERIFY(starts > 0);
}

// Found by playing: with the parameters panel shown over the notepad whose list had the
// focus, Esc closed the panel and then went on to the list, which closed the game.
void TestWaits::escapeWithTheParametersOverTheNotepadOnlyClosesThem() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btMode); // recording shows the notepad
    t.click(s.btMode);
    QVERIFY(t.fmScript().isVisible());
    t.click(s.btParams);
    QVERIFY(t.fmParams().isVisible());
    script::ScriptList& list = *t.fmScript().lbScript;
    QTest::mouseClick(&list, Qt::LeftButton, {}, list.itemRect(1).center());
    QCOMPARE(list.itemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), &list);

    t.keyLater(0, Qt::Key_Escape, 80);
    t.clock.advance(100);
    QCoreApplication::processEvents();
    QVERIFY(!t.loop().isTerminating());
    QVERIFY(t.fmMain().isVisible());
    QVERIFY(!t.fmParams().isVisible());
    QVERIFY(!s.btParams.isDown());

    // The next Esc is the pupil's wish to leave.
    t.keyLater(0, Qt::Key_Escape, 80);
    t.clock.advance(100);
    QVERIFY(t.loop().isTerminating());
}

// Found by playing: a reset while the grip opened left the jaws half closed through every
// later reset, until the next grab.
void TestWaits::resetDuringTheGripsOpeningShowsItOpen_data() {
    QTest::addColumn<bool>("ring");
    QTest::newRow("Почати з початку") << false;
    QTest::newRow("the ring") << true;
}

void TestWaits::resetDuringTheGripsOpeningShowsItOpen() {
    QFETCH(bool, ring);
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.fmParams().setSpeed(-2);
    for (const int code : {cmdDown, cmdGrab, cmdUp}) {
        t.crane().DoCommand(code, 0);
    }
    t.crane().DoCommand(cmdRight, 3);
    t.crane().DoCommand(cmdDown, 0);
    QCOMPARE(t.world().CranePos(), 4);
    QVERIFY(t.hook().Gripping());

    int frameAtTheRequest = -1;
    t.clock.schedule(150, [&] { frameAtTheRequest = s.ImgHook.currentFrame(); });
    t.holdLater(150, ring ? TestProgram::hotSpot(s.ImgRing) : TestProgram::hotSpot(s.btRestart),
                60);
    t.keyLater(0, Qt::Key_Space, 40);
    settle(t);

    QVERIFY(frameAtTheRequest > 0 && frameAtTheRequest < 6); // the jaws were halfway
    QVERIFY(!t.hook().Gripping());
    QCOMPARE(s.ImgHook.currentFrame(), 0);
    compareHookWithModel(t);
    t.click(s.btRestart);
    QCOMPARE(s.ImgHook.currentFrame(), 0);
}

// Found by playing: the bollard clicked while the hook was lowering sent the ship off, and
// the end of the lowering then put the ship, its crates and its heel back at the berth.
// A grip that closes after the ship has left takes nothing out of it: the crate under the
// hook sails (or sinks) with the ship.
void TestWaits::voyageStartedWhileTheHookLowersIsNotUndone_data() {
    QTest::addColumn<int>("right"); // the weight in the right hold; 3 balances the left one
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<int>("action"); // the key whose action the voyage starts in
    QTest::newRow("balanced, the bollard") << 3 << false << int(Qt::Key_Down);
    QTest::newRow("balanced, Enter") << 3 << true << int(Qt::Key_Down);
    QTest::newRow("uneven, the bollard") << 4 << false << int(Qt::Key_Down);
    QTest::newRow("uneven, Enter") << 4 << true << int(Qt::Key_Down);
    QTest::newRow("balanced, the bollard during the grip") << 3 << false << int(Qt::Key_Space);
    QTest::newRow("uneven, Enter during the grip") << 4 << true << int(Qt::Key_Space);
}

void TestWaits::voyageStartedWhileTheHookLowersIsNotUndone() {
    QFETCH(int, right);
    QFETCH(bool, byEnter);
    QFETCH(int, action);
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.fmParams().setSpeed(1);
    loadTwo(t, 3, right);
    const bool balanced = right == 3;
    // The grip closes in a moment: the pupil is quick, at the slowest speed.
    const bool grip = action == Qt::Key_Space;
    if (grip) {
        t.key(Qt::Key_Down); // over the right hold's crate
        t.fmParams().setSpeed(-2);
    }
    const std::uint32_t at = grip ? 10 : 100;
    const std::uint32_t held = grip ? 20 : 60;

    if (byEnter) {
        t.keyLater(at, Qt::Key_Return, held);
    } else {
        t.holdLater(at, TestProgram::hotSpot(s.ImgSnubber), held);
    }
    bool loweringWhenItLeft = false;
    t.clock.schedule(at + held + 40,
                     [&] { loweringWhenItLeft = !t.state().InPort && t.state().BusyDepth > 1; });
    t.keyLater(0, action, 50);
    settle(t);

    QVERIFY(loweringWhenItLeft);
    QVERIFY(!t.world().Carried());
    QCOMPARE(t.world().CountBricks(5, 11), 2);
    QVERIFY(!t.state().InPort);
    QVERIFY(t.world().HookLowered());
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());
    QCOMPARE(s.ImgSnubber.currentFrame(), 2);
    if (balanced) {
        QVERIFY(s.ImgBoat.left() >= t.fmMain().width());
        QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
        // The crates sailed with the ship.
        const int shift = s.ImgBoat.left() - t.fmMain().places.BoatOriginLeft;
        for (const int c : {6, 10}) {
            const auto& crate = t.harbour().picture(t.world().column(c).Bricks.front().id);
            QCOMPARE(crate.left(), t.harbour().brickPlace(c, 0).x() + shift);
        }
        QCOMPARE(t.balloon().Text(), QStringLiteral("Вітаю!\rКорабель вирушив з порту."));
    } else {
        QCOMPARE(t.world().Tilt(), 2);
        QCOMPARE(s.ImgBoat.currentFrame(), 4);
        // Sunk in 2-pixel steps down to the waterline strip's bottom edge.
        const int below =
            s.ImgBoat.top() + s.ImgBoat.height() - (s.ImgWaves.top() + s.ImgWaves.height());
        QVERIFY(below >= 0 && below < 2);
        QCOMPARE(t.balloon().Text(),
                 QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку."));
    }
    QVERIFY(t.balloon().isShown());
}

// Found by playing: the bollard stopped blinking in its lit phase stayed lit, inviting the
// pupil to cast off a ship that was no longer balanced.
void TestWaits::bollardComesToRestWhenACrateIsLiftedOut() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    loadTwo(t, 3, 3);
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());
    t.keyLater(0, Qt::Key_Down, 40);
    settle(t, 1000);
    t.keyLater(0, Qt::Key_Space, 40);
    settle(t, 1000);
    while (s.ImgSnubber.currentFrame() != 1) {
        t.clock.advance(50);
    }
    t.keyLater(0, Qt::Key_Up, 40);
    t.clock.advance(10);

    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());
    QVERIFY(t.fmMain().hoveredControl() != &s.ImgSnubber);
    QCOMPARE(s.ImgSnubber.currentFrame(), 0);
    settle(t, 1000);
    QCOMPARE(s.ImgSnubber.currentFrame(), 0);

    // Under the pointer it is lit, as when the pointer comes over it.
    QTest::mouseMove(t.fmMain().windowHandle(), TestProgram::kSky);
    QTest::mouseMove(t.fmMain().windowHandle(), TestProgram::hotSpot(s.ImgSnubber));
    QCOMPARE(s.ImgSnubber.currentFrame(), 1);
}

// Found by playing: Enter after a departure, in the ring's lit phase, laid out the new task
// and left the ring lit.
void TestWaits::ringComesToRestWhenTheNextTaskIsLaidOut() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.fmParams().setSpeed(1);
    loadTwo(t, 3, 3);
    t.keyLater(0, Qt::Key_Return, 40);
    settle(t);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    while (s.ImgRing.currentFrame() != 1) {
        t.clock.advance(50);
    }
    const model::TTask before = t.game().CurrentTask;
    t.keyLater(0, Qt::Key_Return, 40);
    settle(t, 1000);

    QVERIFY(t.state().InPort);
    QCOMPARE_NE(t.game().CurrentTask, before);
    QVERIFY(!t.fmMain().RingBlinkTimer.isEnabled());
    QCOMPARE(s.ImgRing.currentFrame(), 0);
}

// Lifting a crate out of a hold lightens the ship before the hook starts up: the bollard
// stops blinking and the ship heels and rises at the first moment of the raise.
void TestWaits::liftingACrateOutLightensTheShipBeforeTheHookMoves() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    loadTwo(t, 3, 3);
    t.keyLater(0, Qt::Key_Down, 40);
    settle(t, 1000);
    t.keyLater(0, Qt::Key_Space, 40);
    settle(t, 1000);
    const int loadedTop = s.ImgBoat.top();
    QCOMPARE(t.world().Tilt(), 0);
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());

    const int hookTop = s.ImgHook.top();
    int hookTopAtFirstLook = -1;
    int boatTopAtFirstLook = -1;
    int tiltAtFirstLook = 9;
    bool blinkingAtFirstLook = true;
    t.clock.schedule(1, [&] {
        hookTopAtFirstLook = s.ImgHook.top();
        boatTopAtFirstLook = s.ImgBoat.top();
        tiltAtFirstLook = t.world().Tilt();
        blinkingAtFirstLook = t.fmMain().SnubberBlinkTimer.isEnabled();
    });
    t.keyLater(0, Qt::Key_Up, 40);
    settle(t, 1000);

    QCOMPARE(hookTopAtFirstLook, hookTop - crane::Hook::kStep); // the first step only
    QCOMPARE(tiltAtFirstLook, -1);                              // the left hold is heavier now
    QCOMPARE(boatTopAtFirstLook, loadedTop - 4);                // one crate lighter
    QVERIFY(!blinkingAtFirstLook);
    QCOMPARE(s.ImgBoat.currentFrame(), 1);
}

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"

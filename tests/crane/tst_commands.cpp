/*
 * Gives single crane commands to a complete simulated program and checks what they leave in the
 * model, the scene pictures and the message balloon. Each test builds its own TestProgram, lays
 * out quay columns where their contents matter, gives commands through DoCommand and then reads
 * world, scene and state. A command holds its caller until its animation or message is over, so
 * clicks, dismissals and competing commands have to be scheduled on the test clock beforehand.
 */
#include "model/Commands.h"
#include "settings/TfmParams.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QSlider>
#include <QTest>

using namespace model;

using Steps = QList<QPair<int, int>>;

namespace {

// Gives a command and returns the message it showed, if any; the balloon is dismissed.
QString commandMessage(TestProgram& t, int code, int arg = 0) {
    // The callback below keeps a reference to this local, so it has to run before the function
    // returns; the 20 ticks advanced at the end ensure that even after an instant command.
    QString shown;
    // Read at tick 5, before the dismissal at tick 10. A message that first appeared later than
    // tick 5 would come back as an empty string, the same as no message.
    t.clock.schedule(5, [&t, &shown] {
        if (t.balloon().isShown()) {
            shown = t.balloon().Text();
        }
    });
    t.dismissLater(10);
    t.run([&] { t.crane().DoCommand(code, arg); });
    t.clock.advance(20); // let the dismissal go if nothing waited for it
    QCoreApplication::processEvents();
    return shown;
}

// Brings the crane over a column with the hook raised.
void moveTo(TestProgram& t, int position) {
    const int from = t.world().CranePos();
    if (position > from) {
        t.crane().DoCommand(cmdRight, position - from);
    } else if (position < from) {
        t.crane().DoCommand(cmdLeft, from - position);
    }
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void refusalsExplainThemselves_data();
    void refusalsExplainThemselves();
    void movesReachTheBounds();
    void loweringStopsWhereTheBrickWillStand();
    void emptyHookStopsOnTheQuayFloor();
    void bricksChangeColumnsAndSettleTheShip();
    void releaseInTheAirLosesTheBrick_data();
    void releaseInTheAirLosesTheBrick();
    void onlyCarriedOutCommandsTouchTheScene();
    void commandDuringAnAnimationDoesNothing();
    void restartDuringACommandResetsAfterItsStep();
    void restartAskedWhileAnErrorWaitsIsNotLost();
    void framingLinesOnlyWait();
};

// QtTest calls this before each test function and each data row, so events still queued from the
// previous program are delivered before a new one is built.
void TestCommands::init() {
    QCoreApplication::processEvents();
}

// Every row starts with a raised hook over column 1, two bricks there, one in column 2 and none in
// column 3. The steps in "before" lead to the state in which the command must be refused.
void TestCommands::refusalsExplainThemselves_data() {
    QTest::addColumn<Steps>("before");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("message");
    const Steps none;
    const Steps lowered{{cmdDown, 0}};
    const Steps carrying{{cmdDown, 0}, {cmdGrab, 0}};
    QTest::newRow("lower twice") << lowered << int(cmdDown) << 0 << "Неможливо опустити.";
    QTest::newRow("raise a raised hook") << none << int(cmdUp) << 0 << "Неможливо підняти.";
    QTest::newRow("grab with the hook up") << none << int(cmdGrab) << 0 << "Неможливо захопити.";
    QTest::newRow("grab while carrying") << carrying << int(cmdGrab) << 0 << "Неможливо захопити.";
    QTest::newRow("grab at an empty column")
        << Steps{{cmdRight, 2}, {cmdDown, 0}} << int(cmdGrab) << 0 << "Неможливо захопити.";
    QTest::newRow("release nothing") << lowered << int(cmdRelease) << 0 << "Неможливо відпустити.";
    QTest::newRow("move while lowered") << lowered << int(cmdRight) << 1 << "Неможливо пересунути.";
    // A distance of 0 keeps the target at column 1, inside the bounds, so only the lowered hook
    // can cause this refusal. The bounds rows below expect the same message.
    QTest::newRow("move left while lowered")
        << carrying << int(cmdLeft) << 0 << "Неможливо пересунути.";
    // From column 1 the first step reaches 10, and 10 + 5 = 15 is one past the last column. The
    // next row ends at 3 - 3 = 0 in the same way.
    QTest::newRow("right past 14")
        << Steps{{cmdRight, 9}} << int(cmdRight) << 5 << "Неможливо пересунути.";
    QTest::newRow("left past 1") << Steps{{cmdRight, 2}} << int(cmdLeft) << 3
                                 << "Неможливо пересунути.";
    QTest::newRow("code out of range counts by its low byte")
        << none << 0x100 + cmdUp << 0 << "Неможливо підняти.";
}

void TestCommands::refusalsExplainThemselves() {
    QFETCH(Steps, before);
    QFETCH(int, code);
    QFETCH(int, arg);
    QFETCH(QString, message);
    TestProgram t;
    t.layOut({std::vector<int>{2, 3}, {4}, {}});
    for (const auto& [c, a] : before) {
        QCOMPARE(commandMessage(t, c, a), QString());
    }
    // The preparing steps may already have cleared this flag; once it is set again, only the
    // command under test can clear it.
    t.rules().SetSceneUntouched(true);
    const int position = t.world().CranePos();
    const QRect hook = t.fmMain().scene.ImgHook.geometry();
    QCOMPARE(commandMessage(t, code, arg), QStringLiteral("Помилка! \r") + message);
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.world().CranePos(), position);
    QCOMPARE(t.fmMain().scene.ImgHook.geometry(), hook);
    QVERIFY(t.rules().SceneUntouched()); // a refusal is no move
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestCommands::movesReachTheBounds() {
    TestProgram t;
    moveTo(t, 10);
    QCOMPARE(t.world().CranePos(), 10);
    QCOMPARE(commandMessage(t, cmdRight, 4), QString());
    QCOMPARE(t.world().CranePos(), 14);
    // Columns are 50 pixels apart and the hook is at 13 over column 1, so column 14 gives 663,
    // with the carriage 14 further right at 677.
    QCOMPARE(t.fmMain().scene.ImgHook.left(), 13 * 50 + 13);
    QCOMPARE(t.fmMain().scene.ImgCarriage.left(), 13 * 50 + 13 + 14);
    moveTo(t, 3);
    QCOMPARE(commandMessage(t, cmdLeft, 2), QString());
    QCOMPARE(t.world().CranePos(), 1);
    QCOMPARE(t.fmMain().scene.ImgHook.geometry().topLeft(), QPoint(13, 88));
}

void TestCommands::loweringStopsWhereTheBrickWillStand() {
    TestProgram t;
    t.layOut({std::vector<int>{5}, {1, 2, 3}, {}});
    t.crane().DoCommand(cmdDown, 0);
    t.crane().DoCommand(cmdGrab, 0);
    t.crane().DoCommand(cmdUp, 0);
    t.crane().DoCommand(cmdRight, 1);
    t.crane().DoCommand(cmdDown, 0);
    const auto& carried = *t.harbour().carriedPicture();
    // The brick stops on the pile, not on the floor: the floor is at 387 and three bricks take
    // 108, 36 each, which puts the lower edge at 279.
    QCOMPARE(carried.top() + carried.height(), 387 - 108);
    t.crane().DoCommand(cmdRelease, 0);
    QCOMPARE(t.world().column(2).Count(), 4);
    QCOMPARE(t.harbour().picture(t.world().column(2).Bricks.back().id).geometry().topLeft(),
             t.harbour().brickPlace(2, 3));
    QVERIFY(!t.hook().Gripping());
}

void TestCommands::emptyHookStopsOnTheQuayFloor() {
    TestProgram t;
    t.layOut({std::vector<int>{}, {1}, {1}});
    t.crane().DoCommand(cmdDown, 0);
    const auto& hook = t.fmMain().scene.ImgHook;
    QCOMPARE(hook.top() + hook.height(), 387);
    QCOMPARE(t.fmMain().scene.ImgCarriage.height(), hook.top() - 28);
    // Over the sea the hook stops above the water.
    t.crane().DoCommand(cmdUp, 0);
    t.crane().DoCommand(cmdRight, 3);
    t.crane().DoCommand(cmdDown, 0);
    QCOMPARE(hook.top() + hook.height(), 350);
}

void TestCommands::bricksChangeColumnsAndSettleTheShip() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {3}, {}});
    auto& boat = t.fmMain().scene.ImgBoat;
    // The first pass takes the brick of column 1 to hold 5, tilting the ship to -1. The second
    // finds column 1 empty, takes the equal brick of column 2 to hold 11 and levels it again.
    for (const int hold : {5, 11}) {
        const int from = t.world().column(1).Count() > 0 ? 1 : 2;
        moveTo(t, from);
        t.crane().DoCommand(cmdDown, 0);
        t.crane().DoCommand(cmdGrab, 0);
        QVERIFY(t.hook().Gripping());
        t.crane().DoCommand(cmdUp, 0);
        moveTo(t, hold);
        t.crane().DoCommand(cmdDown, 0);
        t.crane().DoCommand(cmdRelease, 0);
        t.crane().DoCommand(cmdUp, 0);
        if (hold == 5) {
            QCOMPARE(t.world().Tilt(), -1);
            QCOMPARE(boat.currentFrame(), 1);
            QCOMPARE(boat.top(), 342);
        }
    }
    QCOMPARE(t.world().Tilt(), 0);
    // The second brick lowers the ship by 4 more pixels, from 342 to 346.
    QCOMPARE(boat.top(), 346);
    QVERIFY(t.world().Balanced());
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());
    const auto& brick = t.harbour().picture(t.world().column(11).Bricks.front().id);
    // The expected top, 337, is worked out from the settled hull at 346, not from the 342 where it
    // stood before this brick was aboard: the cargo must follow the ship down.
    QCOMPARE(brick.geometry().topLeft(), QPoint(539, 346 + 30 - 39));
}

void TestCommands::releaseInTheAirLosesTheBrick_data() {
    QTest::addColumn<int>("over");
    QTest::newRow("above the quay") << 1;
    QTest::newRow("above the hold") << 6;
    QTest::newRow("above the sea") << 13;
}

void TestCommands::releaseInTheAirLosesTheBrick() {
    QFETCH(int, over);
    TestProgram t;
    t.layOut({std::vector<int>{4}, {2, 2}, {}});
    t.crane().DoCommand(cmdDown, 0);
    t.crane().DoCommand(cmdGrab, 0);
    t.crane().DoCommand(cmdUp, 0);
    // For column 1 this gives no command, as the crane is already there; the brick is then dropped
    // over the column it came from, now empty.
    moveTo(t, over);
    QCOMPARE(commandMessage(t, cmdRelease), QString());
    QVERIFY(!t.world().Carried());
    QCOMPARE(t.world().LostBricks().size(), std::size_t(1));
    // Three bricks were laid out and one is lost, which leaves two.
    QCOMPARE(t.world().CountBricks(1, 14), 2);
    QVERIFY(t.fmMain().scene.btRestart.font().bold());
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestCommands::onlyCarriedOutCommandsTouchTheScene() {
    TestProgram t;
    QVERIFY(t.rules().SceneUntouched());
    commandMessage(t, cmdUp);
    QVERIFY(t.rules().SceneUntouched());
    t.crane().DoCommand(cmdRight, 1);
    QVERIFY(!t.rules().SceneUntouched());
    QVERIFY(!t.fmMain().scene.btRestart.font().bold());
}

void TestCommands::commandDuringAnAnimationDoesNothing() {
    TestProgram t;
    // Both callbacks fire while the move to column 4 is still running. Their commands must be
    // dropped, not queued: a queued cmdDown would leave the hook lowered afterwards.
    t.clock.schedule(30, [&t] { t.crane().DoCommand(cmdDown, 0); });
    t.clock.schedule(60, [&t] { t.crane().DoCommand(cmdRight, 9); });
    t.crane().DoCommand(cmdRight, 3);
    QCOMPARE(t.world().CranePos(), 4);
    QVERIFY(!t.world().HookLowered());
    QCOMPARE(t.fmMain().scene.ImgHook.geometry().topLeft(), QPoint(163, 88));
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestCommands::restartDuringACommandResetsAfterItsStep() {
    TestProgram t;
    const auto piles = quayWeights(t.world());
    // The click comes at tick 60 of a ten-column move. Only the step under way may still finish,
    // hence the limit of 100 ticks for the whole command, reset included.
    t.clock.schedule(60, [&t] { t.game().btRestartClick(); });
    const auto start = t.clock.ticks();
    t.crane().DoCommand(cmdRight, 10);
    QVERIFY(t.clock.ticks() - start < 100);
    QCOMPARE(t.world().CranePos(), 1);
    QCOMPARE(t.fmMain().scene.ImgHook.geometry().topLeft(), QPoint(13, 88));
    QVERIFY(!t.state().AbortRequested);
    QVERIFY(t.rules().SceneUntouched());
    QCOMPARE(quayWeights(t.world()), piles);

    // A new task asked for during a grab is laid out as soon as the grip has closed.
    t.crane().DoCommand(cmdDown, 0);
    t.clock.schedule(15, [&t] { t.game().btNewTaskClick(); });
    t.crane().DoCommand(cmdGrab, 0);
    QVERIFY(!t.world().Carried());
    QVERIFY(!t.world().HookLowered());
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestCommands::restartAskedWhileAnErrorWaitsIsNotLost() {
    TestProgram t;
    // Moves the crane to column 3 so that the restart has something to undo; otherwise it would be
    // at column 1 with or without a reset.
    t.crane().DoCommand(cmdRight, 2);
    t.clickLater(50, t.fmMain().scene.btRestart.geometry().center());
    t.crane().DoCommand(cmdUp, 0); // refused; the click on the restart button closes the message
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.world().CranePos(), 1);
    QVERIFY(!t.state().AbortRequested);
}

void TestCommands::framingLinesOnlyWait() {
    TestProgram t;
    t.fmParams().setSpeed(0);
    // The fixed lines are the run's, not the crane's: given to the crane they do nothing.
    auto start = t.clock.ticks();
    for (const int code : {cmdHeader, cmdBegin, cmdEnd}) {
        t.crane().DoCommand(code, 0);
    }
    QCOMPARE(t.clock.ticks() - start, 0U);
    QVERIFY(t.rules().SceneUntouched());
    QVERIFY(!t.state().ProgramFinished);

    // A run waits at "початок"; reaching "кінець" ends it and counts as touching the scene,
    // even when every command was refused.
    setProgram(t, {{cmdUp, 0}});
    t.dismissEvery(10);
    start = t.clock.ticks();
    t.runner().runProgram();
    QVERIFY(t.clock.ticks() - start >= 500U);
    QVERIFY(t.state().ProgramFinished);
    QVERIFY(t.state().ProgramFaulted);
    QVERIFY(!t.rules().SceneUntouched());
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"

/*
 * Checks how the game starts, how its scene is reset and when a new task is offered. The tests
 * call the handlers of the game object directly and compare three things that can differ: the
 * current task, the crates in the world and the pictures on the window. A BusyDepth above zero
 * stands for an action in progress; requests made then set AbortRequested and leave the scene as
 * it is until ResetScene runs.
 */
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void mainWindowIsTheFixedHarbourWindow();
    void placesAreTakenFromTheLayout();
    void firstActivationLaysOutATaskFromTheStartingValues();
    void secondActivationChangesNothing();
    void restartLaysOutTheSameTaskAgain();
    void newTaskDuringAnActionWaitsForTheReset();
    void restartDuringAnActionOnlyAsksForIt();
    void ringRequestMakesANewTaskAtOnce();
};

void TestStartup::mainWindowIsTheFixedHarbourWindow() {
    TestProgram t;
    app::TfmMain& window = t.fmMain();
    QCOMPARE(window.windowTitle(), QStringLiteral("Мудрограй - Виконавець \"Кранвік\""));
    QCOMPARE(window.size(), QSize(803, 607));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(t.fmScript().parentWidget(), &window);
    QCOMPARE(t.fmParams().parentWidget(), &window);
    QVERIFY(!t.fmScript().isVisible());
    QVERIFY(!t.fmParams().isVisible());
    QVERIFY(t.fmMain().WaveRunTimer.isEnabled());
}

void TestStartup::placesAreTakenFromTheLayout() {
    // Built without showing the window: the recorded places must be there before the first
    // activation.
    TestProgram t(1, false);
    QVERIFY(!t.game().Activated());
    const harbour::RecordedPlaces& places = t.fmMain().places;
    QCOMPARE(QPoint(places.BoatOriginLeft, places.BoatOriginTop), QPoint(210, 338));
    QCOMPARE(QPoint(places.HookOriginLeft, places.HookOriginTop), QPoint(13, 88));
    QCOMPARE(places.CarriageOffsetX, 14);
    // Offsets count from another picture's origin. The funnel follows the ship: 210 + 157 = 367
    // and 338 - 90 = 248, the place the restart test expects. The carriage follows the hook: 13 +
    // 14 = 27.
    QCOMPARE(QPoint(places.FunnelOffsetX, places.FunnelOffsetY), QPoint(157, -90));
}

void TestStartup::firstActivationLaysOutATaskFromTheStartingValues() {
    TestProgram t;
    QVERIFY(t.game().Activated());
    const model::TTask& task = t.game().CurrentTask;
    QCOMPARE(task.BrickCount(), 3);
    QVERIFY(task.SideWeight() >= 6 && task.SideWeight() <= 9);
    QCOMPARE(quayWeights(t.world()), task.Piles);
    QCOMPARE(t.world().TotalBricks(), 3);
    QVERIFY(t.state().InPort);
    QVERIFY(t.rules().SceneUntouched());
    // The waves follow the ship, not their stored place.
    QCOMPARE(t.fmMain().scene.ImgWaves.left(), 210);
    // The carriage's top is at 28, so a height of 60 brings its lower edge to 88, where the hook
    // begins.
    QCOMPARE(t.fmMain().scene.ImgCarriage.height(), 60);
}

void TestStartup::secondActivationChangesNothing() {
    TestProgram t;
    const model::TTask task = t.game().CurrentTask;
    const harbour::TBrick* bottom = nullptr;
    for (int p = 1; p <= 3 && bottom == nullptr; ++p) {
        if (!t.world().column(p).Bricks.empty()) {
            // Keeps the address of a crate's picture from the first pile that has one. An equal
            // task alone would not reveal that the scene had been built a second time; finding the
            // same picture object afterwards does.
            bottom = &t.harbour().picture(t.world().column(p).Bricks.front().id);
        }
    }
    t.game().FormActivate();
    t.fmMain().activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(t.game().CurrentTask, task);
    bool same = false;
    for (int p = 1; p <= 3; ++p) {
        for (const model::Crate& crate : t.world().column(p).Bricks) {
            same = same || &t.harbour().picture(crate.id) == bottom;
        }
    }
    QVERIFY(same);
}

void TestStartup::restartLaysOutTheSameTaskAgain() {
    TestProgram t(7);
    auto& h = t.world();
    auto& scene = t.fmMain().scene;
    const auto piles = quayWeights(t.world());
    // Looked up anew at each call, because carrying a crate away may leave the first pile empty.
    const auto firstPile = [&h] { return h.column(1).Count() > 0 ? 1 : 2; };

    // Disturb the scene as play would: a crate in the right hold, one lost at sea and the
    // hook down over the hold.
    t.carryAtOnce(firstPile(), 9);
    // MoveCrane takes a distance and not a column, so this relies on the crane standing at column
    // 1.
    h.MoveCrane(firstPile() - 1);
    h.LowerHook();
    QVERIFY(h.GrabBrick());
    h.loseCarried();
    h.RaiseHook();
    // The distance from wherever the crane stands to column 9.
    h.MoveCrane(9 - h.CranePos());
    h.LowerHook();
    QCOMPARE(h.Tilt(), 1);
    // The world and the pictures are separate, so the pictures are moved out of place by hand,
    // each to a spot the reset has to correct.
    t.hook().SetGrip(true);
    scene.ImgHook.move(413, 250);
    scene.ImgBoat.move(300, 360);
    scene.ImgSnubber.setEnabled(false);
    t.fmMain().RingBlinkTimer.setEnabled(true);
    t.rules().SetSceneUntouched(false);
    QVERIFY(scene.btRestart.font().bold());

    t.game().btRestartClick();

    QCOMPARE(quayWeights(t.world()), piles);
    QVERIFY(h.LostBricks().empty());
    QCOMPARE(h.CranePos(), 1);
    QVERIFY(!h.HookLowered());
    QVERIFY(!t.hook().Gripping());
    QCOMPARE(scene.ImgHook.currentFrame(), 0);
    QCOMPARE(h.Tilt(), 0);
    QCOMPARE(scene.ImgBoat.currentFrame(), 0);
    QCOMPARE(scene.ImgHook.geometry().topLeft(), QPoint(13, 88));
    QCOMPARE(scene.ImgCarriage.geometry(), QRect(27, 28, 58, 60));
    QCOMPARE(scene.ImgBoat.geometry().topLeft(), QPoint(210, 338));
    QCOMPARE(scene.ImgTube.geometry().topLeft(), QPoint(367, 248));
    QCOMPARE(scene.ImgWaves.left(), 210);
    QVERIFY(scene.ImgSnubber.isEnabled());
    QCOMPARE(scene.ImgSnubber.currentFrame(), 0);
    QVERIFY(!t.fmMain().RingBlinkTimer.isEnabled());
    QVERIFY(!t.balloon().isShown());
    QVERIFY(t.rules().SceneUntouched());
    QVERIFY(!scene.btRestart.font().bold());
    // The hook and the bollard are on top of the scene's pictures again (under the sentences
    // read out to screen readers, which take no room).
    const auto& order = t.fmMain().stackingOrder();
    // The order runs from the bottom to the top, so the search starts at its last entry and goes
    // down past the screen reader sentences. The bollard must be the first picture met, with the
    // hook just below it.
    auto top = static_cast<int>(order.size()) - 1;
    while (order.at(static_cast<std::size_t>(top))->accessibleRole() == QAccessible::Notification) {
        --top;
    }
    QCOMPARE(t.fmMain().stackIndex(&scene.ImgSnubber), top);
    QCOMPARE(t.fmMain().stackIndex(&scene.ImgHook), top - 1);
}

void TestStartup::newTaskDuringAnActionWaitsForTheReset() {
    TestProgram t(3);
    const model::TTask before = t.game().CurrentTask;
    const auto piles = quayWeights(t.world());
    t.state().BusyDepth = 1;
    t.game().btNewTaskClick();
    QVERIFY(t.state().AbortRequested);
    // The task is replaced at once, while the quay keeps the old crates. The two agree again after
    // ResetScene, which also clears the request.
    QCOMPARE_NE(t.game().CurrentTask, before);
    QCOMPARE(quayWeights(t.world()), piles);

    // Plays the part of the action coming to its end: the depth returns to zero first, then the
    // scene is reset.
    t.state().BusyDepth = 0;
    t.game().ResetScene();
    QVERIFY(!t.state().AbortRequested);
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
}

void TestStartup::restartDuringAnActionOnlyAsksForIt() {
    TestProgram t;
    t.world().MoveCrane(3);
    // A depth of 2 stands for nested actions and is treated like 1.
    t.state().BusyDepth = 2;
    t.game().btRestartClick();
    QVERIFY(t.state().AbortRequested);
    // 1 + 3 = 4: the crane has not been sent back to column 1.
    QCOMPARE(t.world().CranePos(), 4);
}

void TestStartup::ringRequestMakesANewTaskAtOnce() {
    TestProgram t(11);
    const model::TTask before = t.game().CurrentTask;
    // With no action in progress the same handler changes the task and lays out the quay in one
    // go, leaving no request behind.
    t.game().btNewTaskClick();
    QCOMPARE_NE(t.game().CurrentTask, before);
    QCOMPARE(quayWeights(t.world()), t.game().CurrentTask.Piles);
    QVERIFY(!t.state().AbortRequested);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

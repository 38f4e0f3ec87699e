#include "model/Columns.h"
#include "support/TestProgram.h"

#include <QTest>
#include <cstdlib>

using harbour::Harbour;
using harbour::TBrick;

namespace {

int bricksOnScene(const platform::ControlHost& host) {
    int n = 0;
    for (auto* control : host.stackingOrder()) {
        n += dynamic_cast<TBrick*>(control) != nullptr ? 1 : 0;
    }
    return n;
}

} // namespace

class TestHarbour : public QObject {
    Q_OBJECT

private slots:
    void bricksStandAtTheirColumnAndSlot_data();
    void bricksStandAtTheirColumnAndSlot();
    void shipSettlesAndBlinksOnlyWhenBalanced();
    void sunkBricksStayHidden();
    void eachCrateHasOnePictureWhereverItGoes();
    void newBrickCarriesItsWeight();
};

void TestHarbour::bricksStandAtTheirColumnAndSlot_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("tilt");
    QTest::addColumn<QPoint>("place");
    // Quay floors are level at 387; hold floors lie 30 below the ship's top (338) and
    // slope 3 pixels per column and tilt step away from the funnel (column 8).
    QTest::newRow("quay 1, bottom") << 1 << 0 << 0 << QPoint(39, 348);
    QTest::newRow("quay 3, third") << 3 << 2 << 1 << QPoint(139, 276);
    QTest::newRow("hold 5, level") << 5 << 0 << 0 << QPoint(239, 329);
    QTest::newRow("hold 5, right down") << 5 << 0 << 1 << QPoint(239, 320);
    QTest::newRow("hold 11, right down") << 11 << 0 << 1 << QPoint(539, 338);
    QTest::newRow("hold 9, left down") << 9 << 0 << -1 << QPoint(439, 326);
    QTest::newRow("hold 7, capsizing left") << 7 << 0 << -2 << QPoint(339, 335);
    QTest::newRow("hold 10, capsizing right, second") << 10 << 1 << 2 << QPoint(489, 305);
    QTest::newRow("hold 6, level, sixth") << 6 << 5 << 0 << QPoint(289, 149);
}

void TestHarbour::bricksStandAtTheirColumnAndSlot() {
    QFETCH(int, position);
    QFETCH(int, slot);
    QFETCH(int, tilt);
    QFETCH(QPoint, place);
    TestProgram t;
    // Light crates stacked in the column, and a counterweight: as heavy as they are in the
    // mirrored hold to keep the ship level, or heavy in a hold on the side it heels to.
    const int load = slot + 1;
    t.layOut({std::vector<int>(static_cast<std::size_t>(load), 1), {tilt == 0 ? load : 50}, {}});
    for (int i = 0; i < load && position != 1; ++i) {
        t.carryAtOnce(1, position);
    }
    if (tilt != 0) {
        t.carryAtOnce(2, tilt > 0 ? (position == 9 ? 10 : 9) : (position == 5 ? 6 : 5));
    } else if (model::isHold(position)) {
        t.carryAtOnce(2, 16 - position);
    }
    if (std::abs(tilt) == 2) {
        t.world().Capsize();
    }
    QCOMPARE(t.world().Tilt(), tilt);
    // Measured against the ship at its empty berth.
    t.fmMain().scene.ImgBoat.setTop(t.fmMain().places.BoatOriginTop);
    t.harbour().LayoutBricks();
    QCOMPARE(t.harbour().brickPlace(position, slot), place);
    const model::Crate& top = t.world().column(position).Bricks.back();
    QCOMPARE(t.harbour().picture(top.id).geometry().topLeft(), place);
}

void TestHarbour::shipSettlesAndBlinksOnlyWhenBalanced() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.layOut({std::vector<int>{2, 2}, {4}, {}});

    t.carryAtOnce(1, 5);
    t.carryAtOnce(1, 9);
    // Equal holds with cargo still on the quay: level, but not ready to sail.
    QCOMPARE(t.world().Tilt(), 0);
    QCOMPARE(scene.ImgBoat.currentFrame(), 0);
    QCOMPARE(scene.ImgBoat.top(), 338 + 8);
    QCOMPARE(scene.ImgTube.top(), scene.ImgBoat.top() - 90);
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());

    t.carryAtOnce(2, 10);
    QCOMPARE(t.world().Tilt(), 1);
    QCOMPARE(scene.ImgBoat.currentFrame(), 3);
    QCOMPARE(scene.ImgBoat.top(), 338 + 12);
    QCOMPARE(scene.ImgTube.top(), 338 + 12 - 90);
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());

    t.carryAtOnce(9, 6); // 2 + 2 left, 4 right
    QCOMPARE(t.world().Tilt(), 0);
    QCOMPARE(scene.ImgBoat.currentFrame(), 0);
    QVERIFY(t.world().Balanced());
    QVERIFY(t.fmMain().SnubberBlinkTimer.isEnabled());

    t.state().Running = true;
    t.harbour().Rebalance();
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());
}

void TestHarbour::sunkBricksStayHidden() {
    TestProgram t;
    Harbour& h = t.harbour();
    auto& boat = t.fmMain().scene.ImgBoat;
    t.layOut({std::vector<int>{1}, {1}, {}});
    t.carryAtOnce(1, 5);
    t.carryAtOnce(2, 11);
    TBrick& brick = h.picture(t.world().column(5).Bricks.front().id);

    // The waves' top is 461: a brick whose top lies 20 below it is still above water.
    boat.setTop(490);
    h.LayoutBricks();
    QCOMPARE(brick.top(), 481);
    QVERIFY(brick.isVisible());

    boat.setTop(491);
    h.LayoutBricks();
    QVERIFY(!brick.isVisible());

    boat.setTop(338);
    h.LayoutBricks();
    QVERIFY(!brick.isVisible());
}

void TestHarbour::eachCrateHasOnePictureWhereverItGoes() {
    TestProgram t;
    model::World& w = t.world();
    t.layOut({std::vector<int>{1, 2}, {3}, {4, 5, 6}});
    QCOMPARE(bricksOnScene(t.fmMain()), 6);
    const model::Crate top = w.column(3).Bricks.back();
    TBrick& topPicture = t.harbour().picture(top.id);
    QCOMPARE(topPicture.picture().frameImage(0), t.harbour().newBrick(6)->picture().frameImage(0));

    // Taken up and lost at sea, the crate keeps its picture; nothing else changes.
    w.MoveCrane(2);
    w.LowerHook();
    QVERIFY(w.GrabBrick());
    QCOMPARE(t.harbour().carriedPicture(), &topPicture);
    w.loseCarried();
    QCOMPARE(&t.harbour().picture(w.LostBricks().front().id), &topPicture);
    QVERIFY(t.harbour().carriedPicture() == nullptr);
    QCOMPARE(bricksOnScene(t.fmMain()), 6);

    // A new layout makes new pictures in place of the old ones.
    t.game().ResetScene();
    QCOMPARE(bricksOnScene(t.fmMain()), 6);
    QCOMPARE(t.harbour().pictureCount(), 6);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, std::ignore = t.harbour().picture(top.id));

    w.ClearScene();
    t.harbour().ClearScene();
    QCOMPARE(bricksOnScene(t.fmMain()), 0);
}

void TestHarbour::newBrickCarriesItsWeight() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    const auto light = t.harbour().newBrick(7);
    const auto heavy = t.harbour().newBrick(49);
    QCOMPARE(light->geometry().size(), QSize(43, 39));
    // The printed numbers make the two bitmaps differ from each other and from the crate.
    const QImage& crate = scene.ImgBrick.picture().frameImage(0);
    QVERIFY(light->picture().frameImage(0) != crate);
    QVERIFY(light->picture().frameImage(0) != heavy->picture().frameImage(0));
    // A weight past a byte's is printed as its low byte.
    QCOMPARE(t.harbour().newBrick(300)->picture().frameImage(0),
             t.harbour().newBrick(300 & 0xFF)->picture().frameImage(0));
}

QTEST_MAIN(TestHarbour)
#include "tst_harbour.moc"

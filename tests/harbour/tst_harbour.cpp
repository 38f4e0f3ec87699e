#include "support/TestProgram.h"

#include <QTest>

using harbour::Harbour;
using harbour::TBrick;

namespace {

// Moves the top brick of one column onto another, as the crane would.
void moveTop(Harbour& harbour, int from, int to) {
    auto& bricks = harbour.Column(from).Bricks;
    auto brick = std::move(bricks.back());
    bricks.pop_back();
    harbour.PushBrick(std::move(brick), to);
}

// A task of the given quay piles, laid out on a fresh scene.
void layOut(TestProgram& t, std::array<std::vector<int>, 3> piles) {
    int count = 0;
    int total = 0;
    for (const auto& pile : piles) {
        count += static_cast<int>(pile.size());
        for (int w : pile) {
            total += w;
        }
    }
    t->game.CurrentTask = {total / 2, count, piles};
    t->game.ResetScene();
}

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
    void sumsOverEmptyRangesAreZero();
    void loadingAndBalance();
    void shipSettlesAndBlinksOnlyWhenBalanced();
    void sunkBricksStayHidden();
    void everyBrickHasExactlyOneOwner();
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
    layOut(t, {std::vector<int>{}, {}, {}});
    for (int i = 0; i <= slot; ++i) {
        t->harbour.PushBrick(t->harbour.NewBrick(i + 1), position);
    }
    t->harbour.SetTilt(tilt);
    t->harbour.LayoutBricks();
    QCOMPARE(t->harbour.BrickPlace(position, slot), place);
    QCOMPARE(t->harbour.Column(position).Bricks.back()->geometry().topLeft(), place);
}

void TestHarbour::sumsOverEmptyRangesAreZero() {
    TestProgram t;
    layOut(t, {std::vector<int>{3, 4}, {5}, {}});
    QCOMPARE(t->harbour.WeightSum(1, 3), 12);
    QCOMPARE(t->harbour.CountBricks(1, 3), 3);
    QCOMPARE(t->harbour.WeightSum(3, 2), 0);
    QCOMPARE(t->harbour.CountBricks(3, 1), 0);
    QCOMPARE(t->harbour.WeightSum(3, 3), 0);
}

void TestHarbour::loadingAndBalance() {
    TestProgram t;
    Harbour& h = t->harbour;
    layOut(t, {std::vector<int>{2, 3}, {5}, {}});
    QVERIFY(!h.AllLoaded());
    moveTop(h, 1, 5); // 3 on the left
    moveTop(h, 1, 6); // 2 on the left
    QVERIFY(!h.AllLoaded());
    QVERIFY(!h.Balanced());
    moveTop(h, 2, 10); // 5 on the right
    QVERIFY(h.AllLoaded());
    QVERIFY(h.Balanced());
    moveTop(h, 6, 9); // 3 left, 7 right
    QVERIFY(h.AllLoaded());
    QVERIFY(!h.Balanced());
}

void TestHarbour::shipSettlesAndBlinksOnlyWhenBalanced() {
    TestProgram t;
    Harbour& h = t->harbour;
    auto& scene = t->fmMain.scene;
    layOut(t, {std::vector<int>{2, 2}, {4}, {}});

    moveTop(h, 1, 5);
    moveTop(h, 1, 9);
    h.Rebalance();
    // Equal holds with cargo still on the quay: level, but not ready to sail.
    QCOMPARE(h.Tilt(), 0);
    QCOMPARE(scene.ImgBoat.currentFrame(), 0);
    QCOMPARE(scene.ImgBoat.top(), 338 + 8);
    QCOMPARE(scene.ImgTube.top(), scene.ImgBoat.top() - 90);
    QVERIFY(!t->fmMain.SnubberBlinkTimer.isEnabled());

    moveTop(h, 2, 10);
    h.Rebalance();
    QCOMPARE(h.Tilt(), 1);
    QCOMPARE(scene.ImgBoat.currentFrame(), 3);
    QCOMPARE(scene.ImgBoat.top(), 338 + 12);
    QCOMPARE(scene.ImgTube.top(), 338 + 12 - 90);
    QVERIFY(!t->fmMain.SnubberBlinkTimer.isEnabled());

    moveTop(h, 9, 6); // 2 + 2 left, 4 right
    h.Rebalance();
    QCOMPARE(h.Tilt(), 0);
    QVERIFY(h.Balanced());
    QVERIFY(t->fmMain.SnubberBlinkTimer.isEnabled());

    t->state.Running = true;
    h.Rebalance();
    QVERIFY(!t->fmMain.SnubberBlinkTimer.isEnabled());
}

void TestHarbour::sunkBricksStayHidden() {
    TestProgram t;
    Harbour& h = t->harbour;
    auto& boat = t->fmMain.scene.ImgBoat;
    layOut(t, {std::vector<int>{1}, {1}, {}});
    moveTop(h, 1, 5);
    moveTop(h, 2, 11);
    TBrick& brick = *h.Column(5).Bricks.front();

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

void TestHarbour::everyBrickHasExactlyOneOwner() {
    TestProgram t;
    Harbour& h = t->harbour;
    layOut(t, {std::vector<int>{1, 2}, {3}, {4, 5, 6}});
    auto owned = [&h] {
        return h.CountBricks(1, 14) + (h.Carried ? 1 : 0) + static_cast<int>(h.LostBricks.size());
    };
    QCOMPARE(h.TotalBricks, 6);
    QCOMPARE(owned(), 6);
    QCOMPARE(bricksOnScene(t->fmMain), 6);

    auto& pile = h.Column(3).Bricks;
    h.Carried = std::move(pile.back());
    pile.pop_back();
    h.LostBricks.push_back(std::move(pile.back()));
    pile.pop_back();
    QCOMPARE(owned(), 6);
    QCOMPARE(bricksOnScene(t->fmMain), 6);

    h.ClearScene();
    QCOMPARE(owned(), 0);
    QCOMPARE(bricksOnScene(t->fmMain), 0);
}

void TestHarbour::newBrickCarriesItsWeight() {
    TestProgram t;
    auto& scene = t->fmMain.scene;
    const auto light = t->harbour.NewBrick(7);
    const auto heavy = t->harbour.NewBrick(49);
    QCOMPARE(int(light->Weight), 7);
    QCOMPARE(light->geometry().size(), QSize(43, 39));
    // The printed numbers make the two bitmaps differ from each other and from the crate.
    const QImage& crate = scene.ImgBrick.picture().frameImage(0);
    QVERIFY(light->picture().frameImage(0) != crate);
    QVERIFY(light->picture().frameImage(0) != heavy->picture().frameImage(0));
    QCOMPARE(int(t->harbour.NewBrick(300)->Weight), 300 & 0xFF);
}

QTEST_MAIN(TestHarbour)
#include "tst_harbour.moc"

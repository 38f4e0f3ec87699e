#include "model/Columns.h"
#include "model/Commands.h"
#include "model/World.h"
#include "rules/Refusal.h"

#include <QTest>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

using model::Crate;
using model::TTask;
using model::World;

namespace {

TTask taskOf(std::array<std::vector<int>, 3> piles) {
    return TTask{std::move(piles)};
}

// Carries the top crate of one column onto another through the crane's own operations.
void carry(World& w, int from, int to) {
    w.MoveCrane(from - w.CranePos());
    w.LowerHook();
    QVERIFY(w.GrabBrick());
    w.RaiseHook();
    w.MoveCrane(to - from);
    w.LowerHook();
    w.putDownCarried();
    w.RaiseHook();
}

// Every crate in exactly one place, each id once.
void checkEveryCrateOnce(const World& w) {
    std::multiset<int> ids;
    for (int c = 1; c <= model::kColumnCount; ++c) {
        for (const Crate& crate : w.column(c).Bricks) {
            QVERIFY2(model::isQuay(c) || model::isHold(c), qPrintable(QString::number(c)));
            ids.insert(crate.id);
        }
    }
    if (w.Carried()) {
        ids.insert(w.Carried()->id);
    }
    for (const Crate& crate : w.LostBricks()) {
        ids.insert(crate.id);
    }
    QCOMPARE(static_cast<int>(ids.size()), w.TotalBricks());
    QCOMPARE(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

} // namespace

class TestWorld : public QObject {
    Q_OBJECT

private slots:
    void aTaskStandsOnTheQuayWithNewIds();
    void sumsCountAndBalance();
    void theShipHeelsTowardItsHeavierHoldAndGoesOverOnce();
    void operationsThatBreakARuleChangeNothing();
    void randomPlayKeepsEveryCrateInOnePlace();
};

void TestWorld::aTaskStandsOnTheQuayWithNewIds() {
    World w;
    w.PlaceTask(taskOf({std::vector<int>{4, 2}, {5}, {2, 3}}));
    QCOMPARE(w.TotalBricks(), 5);
    QCOMPARE(w.column(1).Bricks.front().weight, 4);
    QCOMPARE(w.column(3).Bricks.back().weight, 3);
    QCOMPARE(w.CountBricks(4, 14), 0);
    checkEveryCrateOnce(w);

    carry(w, 1, 5);
    const int oldId = w.column(5).Bricks.front().id;
    w.PlaceTask(taskOf({std::vector<int>{4, 2}, {5}, {2, 3}}));
    QCOMPARE(w.CranePos(), 1);
    QVERIFY(!w.HookLowered());
    QCOMPARE(w.Tilt(), 0);
    QCOMPARE(w.CountBricks(5, 11), 0);
    for (int c = 1; c <= 3; ++c) {
        for (const Crate& crate : w.column(c).Bricks) {
            QVERIFY(crate.id > oldId); // a picture of the old layout never stands for a new crate
        }
    }

    // A weight that no crate label can show is refused, and leaves no half-laid task.
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             w.PlaceTask(taskOf({std::vector<int>{2}, {300}, {}})));
    QCOMPARE(w.TotalBricks(), 0);
    QCOMPARE(w.CountBricks(1, 14), 0);
}

void TestWorld::sumsCountAndBalance() {
    World w;
    w.PlaceTask(taskOf({std::vector<int>{2, 3}, {5}, {}}));
    QCOMPARE(w.WeightSum(1, 3), 10);
    QCOMPARE(w.WeightSum(3, 2), 0);
    QCOMPARE(w.CountBricks(3, 1), 0);
    QVERIFY(!w.AllLoaded());
    carry(w, 1, 5); // 3 on the left
    carry(w, 1, 6); // 2 on the left
    QVERIFY(!w.AllLoaded());
    QVERIFY(!w.Balanced());
    carry(w, 2, 10); // 5 on the right
    QVERIFY(w.AllLoaded());
    QVERIFY(w.Balanced());
    carry(w, 6, 9); // 3 left, 7 right
    QVERIFY(w.AllLoaded());
    QVERIFY(!w.Balanced());
}

void TestWorld::theShipHeelsTowardItsHeavierHoldAndGoesOverOnce() {
    World w;
    w.PlaceTask(taskOf({std::vector<int>{2, 2}, {4}, {}}));
    carry(w, 1, 5);
    carry(w, 1, 9);
    w.Rebalance();
    QCOMPARE(w.Tilt(), 0);
    carry(w, 2, 10);
    QCOMPARE(w.Tilt(), 0); // only Rebalance moves the ship
    w.Rebalance();
    QCOMPARE(w.Tilt(), 1);
    carry(w, 9, 5);
    carry(w, 10, 6);
    w.Rebalance();
    QCOMPARE(w.Tilt(), -1);
    w.Capsize();
    QCOMPARE(w.Tilt(), -2);
    w.Capsize(); // over once only
    QCOMPARE(w.Tilt(), -2);
}

void TestWorld::operationsThatBreakARuleChangeNothing() {
    World w;
    w.PlaceTask(taskOf({std::vector<int>{3, 1}, {}, {2}}));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.MoveCrane(-1));
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.MoveCrane(14));
    QCOMPARE(w.CranePos(), 1);
    QVERIFY(!w.GrabBrick()); // the hook is up
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.loseCarried());

    w.LowerHook();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.MoveCrane(1)); // with the hook down
    QVERIFY(w.GrabBrick());
    QVERIFY(!w.GrabBrick()); // one crate at a time
    QCOMPARE(w.Carried()->weight, 1);
    w.RaiseHook();
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.putDownCarried()); // in the air

    for (const int column : {4, 8, 13}) { // open water, the funnel, open water
        w.MoveCrane(column - w.CranePos());
        w.LowerHook();
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.putDownCarried());
        w.RaiseHook();
    }
    QCOMPARE(w.Carried()->weight, 1);
    w.MoveCrane(2 - w.CranePos());
    w.LowerHook();
    QVERIFY(!w.GrabBrick()); // an empty column
    w.loseCarried();
    QCOMPARE(w.LostBricks().size(), std::size_t(1));
    QVERIFY(!w.Carried());
    checkEveryCrateOnce(w);
}

// Whatever the crane is told, within its refusal rule, the crates are neither made nor lost
// except at sea, and never stand where no crate can.
void TestWorld::randomPlayKeepsEveryCrateInOnePlace() {
    std::mt19937 random(20261216);
    World w;
    w.PlaceTask(taskOf({std::vector<int>{1, 2, 3}, {4}, {5, 5}}));
    for (int step = 0; step < 5000; ++step) {
        const int code = static_cast<int>(random() % 6) + model::cmdDown;
        const int arg = static_cast<int>(random() % 13) + 1;
        if (rules::refusalOf(w.situation(), code, arg) != rules::Refusal::None) {
            continue;
        }
        switch (code) {
        case model::cmdDown:
            w.LowerHook();
            break;
        case model::cmdUp:
            w.RaiseHook();
            break;
        case model::cmdGrab:
            QVERIFY(w.GrabBrick());
            break;
        case model::cmdRelease:
            if (w.HookLowered() && (model::isQuay(w.CranePos()) || model::isHold(w.CranePos()))) {
                w.putDownCarried();
            } else {
                w.loseCarried();
            }
            break;
        case model::cmdRight:
            w.MoveCrane(arg);
            break;
        default:
            w.MoveCrane(-arg);
            break;
        }
        w.Rebalance();
        checkEveryCrateOnce(w);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(w.CranePos() >= 1 && w.CranePos() <= model::kColumnCount);
        if (w.LostBricks().size() == 6) {
            w.PlaceTask(taskOf({std::vector<int>{1, 2, 3}, {4}, {5, 5}}));
        }
    }
}

QTEST_APPLESS_MAIN(TestWorld)
#include "tst_world.moc"

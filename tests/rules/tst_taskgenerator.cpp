/*
 * Checks the task generator through the random numbers it asks for. With a scripted source the
 * draws and their ranges are fixed in advance, so the piles can be compared exactly; with a
 * recording source a real generator runs, and the test works back from the recorded draws to the
 * order of the bricks. Both depend on the order of drawing: the total weight when there is a
 * choice, the size of the first group, the weights, then one pile for each brick. Further tests
 * take tasks whose weights are forced and arguments that are refused before any draw.
 */
#include "rules/TaskGenerator.h"

#include <QTest>
#include <deque>
#include <numeric>

using model::RandomSource;
using model::TTask;
using rules::TaskGenerator;

namespace {

// Plays back a script of draws and checks that each is asked with the expected range.
class ScriptedRandom final : public RandomSource {
public:
    struct Draw {
        int range; // the n of below(n)
        int value;
    };
    explicit ScriptedRandom(std::deque<Draw> draws) : draws_(std::move(draws)) {}
    // Answers from the front of the script. qFail only records a failure and returns, so after a
    // wrong range the scripted value is still handed out and the generator runs on.
    int below(int n) override {
        if (draws_.empty()) {
            QTest::qFail("more draws than scripted", __FILE__, __LINE__);
            return 0;
        }
        const Draw draw = draws_.front();
        draws_.pop_front();
        if (n != draw.range) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("below(%1) asked, below(%2) scripted").arg(n).arg(draw.range)),
                __FILE__, __LINE__);
        }
        return draw.value;
    }
    // Too few draws go unnoticed by below(), so a test has to ask this after the generator
    // returns.
    [[nodiscard]] bool finished() const { return draws_.empty(); }

private:
    std::deque<Draw> draws_;
};

// Records every draw of a real generator, so that a test can replay what happened.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint32_t seed) : source_(seed) {}
    int below(int n) override {
        const int value = source_.below(n);
        draws.push_back({n, value});
        return value;
    }
    std::vector<ScriptedRandom::Draw> draws;

private:
    model::StdRandomSource source_;
};

int sum(const std::vector<int>& weights) {
    return std::accumulate(weights.begin(), weights.end(), 0);
}

} // namespace

class TestTaskGenerator : public QObject {
    Q_OBJECT

private slots:
    void drawsInTheDocumentedOrder();
    void retriesASplitThatRunsOutOfWeight();
    void everyTaskSplitsIntoTwoEqualGroups_data();
    void everyTaskSplitsIntoTwoEqualGroups();
    void smallestTasksHaveForcedWeights();
    void refusesOutsideItsDomain_data();
    void refusesOutsideItsDomain();
};

void TestTaskGenerator::drawsInTheDocumentedOrder() {
    // N = 4, maximum 10: the weight draw, the group size, the two groups, then four piles.
    ScriptedRandom random({{4, 2}, // W = 6 + 2 = 8, S = 4
                           {3, 1}, // e = 1 + 1 = 2
                           {4, 2}, // w1 = 3, w2 = 1
                           {4, 0}, // w3 = 1, w4 = 3
                           {3, 0},
                           {3, 2},
                           {3, 2},
                           {3, 1}});
    TaskGenerator generator(random);
    TTask task;
    QVERIFY(generator.GenerateTask(task, 4, 10));
    QVERIFY(random.finished());
    QCOMPARE(task.SideWeight(), 4);
    QCOMPARE(task.BrickCount(), 4);
    // The bricks 3, 1, 1, 3 went to piles 0, 2, 2, 1, the values of the last four draws.
    QCOMPARE(task.Piles[0], std::vector<int>({3}));
    QCOMPARE(task.Piles[1], std::vector<int>({3}));
    QCOMPARE(task.Piles[2], std::vector<int>({1, 1}));
}

void TestTaskGenerator::retriesASplitThatRunsOutOfWeight() {
    // N = 6, maximum 8: lo = max(6, 4) = 6 < 8, so W = 6 + below(2); with 1 it is 7 and
    // S = 3. Groups 3 and 3 must all weigh 1; a first try that draws 3 runs out and starts
    // again.
    ScriptedRandom random({{2, 1},
                           {1, 0}, // e = RandomBetween(3, 3)
                           {3, 2}, // w1 = 3: rest 0 before the last brick
                           {3, 0},
                           {2, 0}, // again: 1, 1, last 1
                           {3, 0},
                           {2, 0}, // second group: 1, 1, 1
                           {3, 0},
                           {3, 0},
                           {3, 1},
                           {3, 1},
                           {3, 2},
                           {3, 2}});
    TaskGenerator generator(random);
    TTask task;
    QVERIFY(generator.GenerateTask(task, 6, 8));
    QVERIFY(random.finished());
    QCOMPARE(task.SideWeight(), 3);
    // The last six draws, 0, 0, 1, 1, 2, 2, put two bricks on each pile; the 3 of the abandoned
    // try must not turn up.
    for (const auto& pile : task.Piles) {
        QCOMPARE(pile, std::vector<int>({1, 1}));
    }
}

void TestTaskGenerator::everyTaskSplitsIntoTwoEqualGroups_data() {
    QTest::addColumn<int>("bricks");
    QTest::addColumn<int>("maxWeight");
    for (int n = 3; n <= 6; ++n) {
        // The count rounded up to even, 3 to 4 and 5 to 6: the least total that splits into two
        // equal whole sides with at least 1 for each brick.
        const int even = (n + 1) / 2 * 2;
        for (const int w : {even, even + 1, 20, 37, 99, 100}) {
            QTest::addRow("%d bricks, max %d", n, w) << n << w;
        }
    }
}

void TestTaskGenerator::everyTaskSplitsIntoTwoEqualGroups() {
    QFETCH(int, bricks);
    QFETCH(int, maxWeight);
    const int even = (bricks + 1) / 2 * 2;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        RecordingRandom random(seed);
        TaskGenerator generator(random);
        TTask task;
        QVERIFY(generator.GenerateTask(task, bricks, maxWeight));

        // Replay: the last N draws chose the piles, so the bricks' order can be rebuilt.
        const auto& draws = random.draws;
        // The group size and N piles are the least a run can draw. The check also keeps the
        // unsigned subtraction below from wrapping.
        QVERIFY(draws.size() >= static_cast<std::size_t>(bricks + 1));
        // How many bricks of each pile the replay has used; a pile keeps its bricks in the order
        // they were dealt.
        std::array<std::size_t, 3> taken{};
        std::vector<int> w;
        for (std::size_t k = draws.size() - bricks; k < draws.size(); ++k) {
            const auto pile = static_cast<std::size_t>(draws[k].value);
            QVERIFY(taken.at(pile) < task.Piles.at(pile).size());
            w.push_back(task.Piles.at(pile).at(taken.at(pile)++));
        }
        for (std::size_t p = 0; p < 3; ++p) {
            QCOMPARE(taken.at(p), task.Piles.at(p).size());
        }
        // The group size is the first draw, or the second when the weight was drawn.
        const bool weightDrawn = std::max(even, maxWeight * 60 / 100) < maxWeight;
        const int S = task.SideWeight();
        // The other group holds bricks - e bricks of weight 1 or more within S, so e is at least
        // bricks - S: 6 bricks with S = 3 give 3.
        const int lowest = std::max(1, bricks - S);
        const int e = lowest + draws.at(weightDrawn ? 1 : 0).value;

        QCOMPARE(task.BrickCount(), bricks);
        QCOMPARE(static_cast<int>(w.size()), bricks);
        for (const int weight : w) {
            QVERIFY(weight >= 1);
            // A total of at most 99 makes a side at most 49, and one brick can be a whole side.
            QVERIFY(weight <= 49);
        }
        QCOMPARE(sum({w.begin(), w.begin() + e}), S);
        QCOMPARE(sum({w.begin() + e, w.end()}), S);
        // No weight is drawn when the lower bound, the larger of the even count and 60 per cent
        // rounded down, already equals the maximum, as with 3 bricks and maximum 4.
        if (weightDrawn) {
            QVERIFY(2 * S < maxWeight); // the maximum itself is never the total
            // Halving an odd total drops 1, so 2 * S may fall one below the bound: maximum 99 has
            // the lower bound 59, which gives S = 29 and 58.
            QVERIFY(2 * S + 1 >= std::max(even, maxWeight * 60 / 100));
        } else {
            QCOMPARE(2 * S, maxWeight);
        }
        if (maxWeight == 100) {
            QVERIFY(S >= 30 && S <= 49);
        }
        if (maxWeight == 20 && bricks == 3) {
            QVERIFY(S >= 6 && S <= 9);
        }
    }
}

// Six bricks in a total of 6 leave 1 for each. Three bricks in a total of 4 leave one brick of 2
// against two of 1, whatever the seed.
void TestTaskGenerator::smallestTasksHaveForcedWeights() {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        model::StdRandomSource random(seed);
        TaskGenerator generator(random);
        TTask allOnes;
        QVERIFY(generator.GenerateTask(allOnes, 6, 6));
        QCOMPARE(allOnes.SideWeight(), 3);
        std::vector<int> weights;
        for (const auto& pile : allOnes.Piles) {
            weights.insert(weights.end(), pile.begin(), pile.end());
        }
        QCOMPARE(weights, std::vector<int>(6, 1));

        TTask three;
        QVERIFY(generator.GenerateTask(three, 3, 4));
        QCOMPARE(three.SideWeight(), 2);
        weights.clear();
        for (const auto& pile : three.Piles) {
            weights.insert(weights.end(), pile.begin(), pile.end());
        }
        std::sort(weights.begin(), weights.end());
        QCOMPARE(weights, std::vector<int>({1, 1, 2}));
    }
}

void TestTaskGenerator::refusesOutsideItsDomain_data() {
    QTest::addColumn<int>("bricks");
    QTest::addColumn<int>("maxWeight");
    QTest::newRow("too few bricks") << 2 << 20;
    QTest::newRow("more crates than the panel offers") << rules::kMaxCrates + 1 << 100;
    QTest::newRow("weight below the even count") << 5 << 5;
    QTest::newRow("no weight at all") << 3 << 0;
}

void TestTaskGenerator::refusesOutsideItsDomain() {
    QFETCH(int, bricks);
    QFETCH(int, maxWeight);
    // An empty script makes any draw a failure, so the arguments have to be refused before the
    // first one.
    ScriptedRandom random({});
    TaskGenerator generator(random);
    TTask task{{std::vector<int>{1, 4}, {}, {5}}};
    const TTask before = task;
    QVERIFY(!generator.GenerateTask(task, bricks, maxWeight));
    QCOMPARE(task, before);
}

QTEST_APPLESS_MAIN(TestTaskGenerator)
#include "tst_taskgenerator.moc"

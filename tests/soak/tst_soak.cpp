#include "Invariants.h"
#include "Monkey.h"
#include "controls/Frames.h"
#include "harbour/TBrick.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

// A seeded stream of random input plays the whole game while every rule of the program is
// checked after each input. SOAK_SEED picks the seeds (one number, a range "first-last" or
// a list "a,b,c"), SOAK_EVENTS the number of inputs per seed; SOAK_TRACE=1 lists every input
// as it is sent. Without them a short soak runs, as on every build.
class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomInputKeepsEveryRule_data();
    void randomInputKeepsEveryRule();
    void aFreshProgramKeepsEveryRule();
    void eachBrokenRuleIsReported_data();
    void eachBrokenRuleIsReported();
    void castingOffDuringARunSinksTheShipOnce();
    void aClickOnTheParametersPanelLeavesItOpen_data();
    void aClickOnTheParametersPanelLeavesItOpen();
};

namespace {

constexpr int kDefaultEvents = 2000;
const std::vector<std::uint32_t> kDefaultSeeds{1, 2, 3};

std::vector<std::uint32_t> seedsFromEnvironment() {
    const QString text = qEnvironmentVariable("SOAK_SEED").trimmed();
    if (text.isEmpty()) {
        return kDefaultSeeds;
    }
    std::vector<std::uint32_t> seeds;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList range = part.trimmed().split(u'-');
        bool ok = range.size() <= 2;
        const std::uint32_t first = ok ? range.front().toUInt(&ok) : 0;
        std::uint32_t last = first;
        if (ok && range.size() == 2) {
            last = range.back().toUInt(&ok);
        }
        if (!ok || last < first) {
            qFatal("SOAK_SEED: \"%s\" is neither a number nor a range first-last",
                   qPrintable(part));
        }
        for (std::uint64_t s = first; s <= last; ++s) {
            seeds.push_back(static_cast<std::uint32_t>(s));
        }
    }
    return seeds;
}

int eventsFromEnvironment() {
    if (!qEnvironmentVariableIsSet("SOAK_EVENTS")) {
        return kDefaultEvents;
    }
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("SOAK_EVENTS", &ok);
    if (!ok || events < 0) {
        qFatal("SOAK_EVENTS must be a number of inputs");
    }
    return events;
}

// The picture of the top crate of the first quay pile.
harbour::TBrick& quayPicture(TestProgram& t) {
    const int pile = t.world().column(1).Count() > 0 ? 1 : 2;
    return t.harbour().picture(t.world().column(pile).Bricks.back().id);
}

// Ways of breaking the program's rules, each with the words its report must contain
// (none: nothing may be reported at that moment).
struct Breakage {
    const char* name;
    Moment moment;
    const char* reported;
    void (*breakIt)(TestProgram& t, std::vector<std::unique_ptr<harbour::TBrick>>& strays);
};

const std::array kBreakages{
    Breakage{"a crate on the scene that nobody owns", Moment::InsideAction,
             "brick controls on the main window are not the pictures of the",
             [](TestProgram& t, auto& strays) { strays.push_back(t.harbour().newBrick(4)); }},
    Breakage{"a crate drawn away from its place", Moment::AtTop, "is drawn at",
             [](TestProgram& t, auto&) {
                 harbour::TBrick& brick = quayPicture(t);
                 brick.move(brick.left() + 1, brick.top());
             }},
    Breakage{"a crate on its way inside an action", Moment::InsideAction, "",
             [](TestProgram& t, auto&) {
                 harbour::TBrick& brick = quayPicture(t);
                 brick.move(brick.left() + 1, brick.top());
             }},
    Breakage{"a crate hidden on the quay", Moment::AtTop, "hidden above the water",
             [](TestProgram& t, auto&) { quayPicture(t).hide(); }},
    Breakage{"the ship showing a heel it does not have", Moment::AtTop,
             "the ship shows frame 3 for Tilt 0",
             [](TestProgram& t, auto&) { controls::SetFrame(t.fmMain().scene.ImgBoat, 3); }},
    Breakage{"the hook drawn over another column", Moment::AtTop,
             "the hook is drawn at x 63, but CranePos 1 puts it at x 13",
             [](TestProgram& t, auto&) {
                 auto& hook = t.fmMain().scene.ImgHook;
                 hook.setLeft(hook.left() + harbour::Harbour::kColumnPitch);
             }},
    Breakage{"BusyDepth below zero", Moment::InsideAction, "BusyDepth is negative: -1",
             [](TestProgram& t, auto&) { t.state().BusyDepth = -1; }},
    Breakage{"BusyDepth inside an action", Moment::InsideAction, "",
             [](TestProgram& t, auto&) { t.state().BusyDepth = 2; }},
    Breakage{"BusyDepth left over", Moment::AtTop, "BusyDepth is 1 with nothing under way",
             [](TestProgram& t, auto&) { t.state().BusyDepth = 1; }},
    Breakage{"hints off inside an action", Moment::InsideAction, "",
             [](TestProgram& t, auto&) { t.loop().hints().setOn(false); }},
    Breakage{"hints left off", Moment::AtTop, "the hints are still off",
             [](TestProgram& t, auto&) { t.loop().hints().setOn(false); }},
    Breakage{"a run left marked as running", Moment::AtTop,
             "a script run is still marked as running",
             [](TestProgram& t, auto&) { t.state().Running = true; }},
    Breakage{"the script window left disabled", Moment::AtTop,
             "the script window is still disabled",
             [](TestProgram& t, auto&) { t.fmScript().setEnabled(false); }},
    Breakage{"the splash left up", Moment::AtTop, "the splash is still shown",
             [](TestProgram& t, auto&) { t.fmMain().scene.ImgSplash.show(); }},
    Breakage{"the floating crate left up", Moment::AtTop, "the floating crate is still shown",
             [](TestProgram& t, auto&) { t.fmMain().scene.ImgBrick.show(); }},
    Breakage{"the script without its header", Moment::InsideAction,
             "script line 0 has code 7, not the header",
             [](TestProgram& t, auto&) {
                 t.fmScript().store().openProgram(
                     {{model::cmdBegin, 0}, {model::cmdBegin, 0}, {model::cmdEnd, 0}});
             }},
    Breakage{"the script without its end", Moment::InsideAction, "the last script line has code 2",
             [](TestProgram& t, auto&) {
                 t.fmScript().store().openProgram(
                     {{model::cmdHeader, 0}, {model::cmdBegin, 0}, {model::cmdGrab, 0}});
             }},
    Breakage{"a fixed line inside the body", Moment::InsideAction,
             "script line 2 has code 7, not a crane command",
             [](TestProgram& t, auto&) {
                 t.fmScript().store().openProgram({{model::cmdHeader, 0},
                                                   {model::cmdBegin, 0},
                                                   {model::cmdBegin, 0},
                                                   {model::cmdEnd, 0}});
             }},
    Breakage{"the script list out of step with the store", Moment::InsideAction,
             "the script list shows 4 lines for 3 in the store",
             [](TestProgram& t, auto&) { t.fmScript().lbScript->addItem(); }},
    Breakage{"a closing program owes only the guards' work", Moment::AtTop, "",
             [](TestProgram& t, auto&) {
                 t.fmMain().close();
                 quayPicture(t).hide();
                 t.state().Running = true;
             }},
    Breakage{"a closing program still owes BusyDepth", Moment::AtTop,
             "BusyDepth is 1 with nothing under way",
             [](TestProgram& t, auto&) {
                 t.fmMain().close();
                 t.state().BusyDepth = 1;
             }},
};

} // namespace

void TestSoak::randomInputKeepsEveryRule_data() {
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("events");
    const int events = eventsFromEnvironment();
    for (const std::uint32_t seed : seedsFromEnvironment()) {
        QTest::addRow("seed %u", seed) << seed << events;
    }
}

void TestSoak::randomInputKeepsEveryRule() {
    QFETCH(std::uint32_t, seed);
    QFETCH(int, events);
    QElapsedTimer wall;
    wall.start();
    Monkey monkey({seed, events, qEnvironmentVariableIntValue("SOAK_TRACE") != 0});
    const Monkey::Outcome outcome = monkey.run();
    qInfo("soak: seed %u: %d inputs, %d programs, nested %d deep at most, %d sailed, %d capsized, "
          "%d runs, %d crates lost, %d file dialogs, %llu s of test time, %lld ms wall, %s",
          seed, outcome.events, outcome.programs, outcome.deepest, outcome.sailed, outcome.capsized,
          outcome.runs, outcome.lostBricks, outcome.dialogs,
          static_cast<unsigned long long>(outcome.testTimeMs / 1000),
          static_cast<long long>(wall.elapsed()), outcome.passed ? "passed" : "FAILED");
    QVERIFY2(outcome.passed, qPrintable(outcome.report));
    QCOMPARE(outcome.events, events);
    if (events >= 1000) {
        // Input did reach the program inside its waits, not only between its actions.
        QVERIFY2(outcome.deepest >= 1, "no input was delivered inside a wait");
        QVERIFY2(outcome.dialogs >= 1, "no file dialog was opened");
    }
}

void TestSoak::aFreshProgramKeepsEveryRule() {
    TestProgram t(7);
    QCOMPARE(brokenInvariants(t, Moment::AtTop), QStringList());
    QCOMPARE(brokenInvariants(t, Moment::InsideAction), QStringList());
}

void TestSoak::eachBrokenRuleIsReported_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kBreakages.size(); ++i) {
        QTest::newRow(kBreakages.at(i).name) << static_cast<int>(i);
    }
}

void TestSoak::eachBrokenRuleIsReported() {
    QFETCH(int, index);
    const Breakage& breakage = kBreakages.at(static_cast<std::size_t>(index));
    TestProgram t(7);
    std::vector<std::unique_ptr<harbour::TBrick>> strays;
    breakage.breakIt(t, strays);
    const QStringList broken = brokenInvariants(t, breakage.moment);
    const QString expected = QString::fromUtf8(breakage.reported);
    if (expected.isEmpty()) {
        QCOMPARE(broken, QStringList());
    } else {
        QVERIFY2(broken.join(u'\n').contains(expected), qPrintable(broken.join(u'\n')));
    }
}

// Found by the soak (seed 1005, input 4752, and others): the pupil pulls the bollard while the
// program that has just loaded the last crate still runs. The ship sinks there and then; the
// run's own verdict must not sink it a second time, doubling a heel that is already doubled.
void TestSoak::castingOffDuringARunSinksTheShipOnce() {
    using namespace model;
    TestProgram t;
    t.layOut({std::vector<int>{3, 4}, {}, {}});
    auto& store = t.fmScript().store();
    store.ResetScript();
    // The 4 into the left hold, the 3 into the right one: the left side is heavier.
    const std::vector<TCommand> body{
        {cmdDown, 0},    {cmdGrab, 0},  {cmdUp, 0},   {cmdRight, 4},   {cmdDown, 0},
        {cmdRelease, 0}, {cmdUp, 0},    {cmdLeft, 4}, {cmdDown, 0},    {cmdGrab, 0},
        {cmdUp, 0},      {cmdRight, 9}, {cmdDown, 0}, {cmdRelease, 0}, {cmdUp, 0},
    };
    for (const TCommand& line : body) {
        store.InsertEntry(line.Code, line.Arg);
    }
    auto& scene = t.fmMain().scene;
    const QPoint bollard(581, 510);
    QCOMPARE(t.fmMain().controlAt(bollard), &scene.ImgSnubber);

    int castOffs = 0;
    int steepest = 0;
    QWindow* window = t.fmMain().windowHandle();
    // The pupil: pulls the bollard once everything is aboard, and answers every message.
    platform::PeriodicTimer pupil(t.clock, 40, [&] {
        steepest = std::max(steepest, std::abs(t.world().Tilt()));
        if (castOffs == 0 && t.state().Running && t.world().AllLoaded()) {
            ++castOffs;
            QTest::mouseClick(window, Qt::LeftButton, {}, bollard);
        } else if (t.balloon().isShown()) {
            QTest::mouseClick(window, Qt::RightButton, {}, QPoint(480, 200)); // the sky
        }
    });
    pupil.setEnabled(true);
    QTest::mouseClick(window, Qt::LeftButton, {}, scene.btExecScript.geometry().center());
    pupil.setEnabled(false);

    QCOMPARE(castOffs, 1);
    QVERIFY(!t.state().InPort);
    QVERIFY(!t.state().Running);
    QCOMPARE(steepest, 2);
    QCOMPARE(t.world().Tilt(), -2);
    QCOMPARE(scene.ImgBoat.currentFrame(), 2); // hard over to the left, as it went down
    QCOMPARE(t.state().BusyDepth, 0);
    QCOMPARE(brokenInvariants(t, Moment::AtTop), QStringList());
}

// Found by the soak (typing into the parameters stopped reaching them): a click on a part of
// the parameters panel that takes no clicks itself went on up to the main window, which
// took it for a click on the scene and closed the panel.
void TestSoak::aClickOnTheParametersPanelLeavesItOpen_data() {
    QTest::addColumn<QPoint>("at"); // in the panel
    QTest::newRow("the label of the crate count") << QPoint(40, 45);
    QTest::newRow("the frame of the crate count's field") << QPoint(183, 52);
    QTest::newRow("the task group's title") << QPoint(60, 12);
    QTest::newRow("the panel between its groups") << QPoint(120, 116);
    QTest::newRow("the label of the slow end") << QPoint(40, 180);
}

void TestSoak::aClickOnTheParametersPanelLeavesItOpen() {
    QFETCH(QPoint, at);
    TestProgram t;
    QWindow* window = t.fmMain().windowHandle();
    settings::TfmParams& params = t.fmParams();
    QTest::mouseClick(window, Qt::LeftButton, {}, t.fmMain().scene.btParams.geometry().center());
    QVERIFY(params.isVisible());
    const QPoint inMain = params.mapTo(&t.fmMain(), at);
    QCOMPARE(t.fmMain().childAt(inMain)->window(), &t.fmMain());
    QVERIFY(params.isAncestorOf(t.fmMain().childAt(inMain)));

    QTest::mouseClick(window, Qt::LeftButton, {}, inMain);
    QVERIFY(params.isVisible());
    QTest::mouseDClick(window, Qt::LeftButton, {}, inMain);
    QVERIFY(params.isVisible());
    // A click on the scene beside it still closes it.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(480, 200));
    QVERIFY(!params.isVisible());
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

/*
 * Checks what GameRules answers about a GameState and a World: the meaning of Enter, the verdict
 * on a run, the crane keys that give a command, and the changes that are signalled. Each test
 * builds its own state and world and hands them to the rules, which follow later changes to both.
 * The table tests stand the crates with real crane moves through layOut, set the state's flags and
 * then compare the answer.
 */
#include "model/GameState.h"
#include "model/World.h"
#include "rules/GameRules.h"

#include <QSignalSpy>
#include <QTest>

using rules::CraneKey;
using rules::Departure;
using rules::EnterMeaning;
using rules::GameRules;
using rules::Verdict;

Q_DECLARE_METATYPE(EnterMeaning)
Q_DECLARE_METATYPE(Verdict)

namespace {

// How the crates of a two-crate task stand.
enum class Load : std::uint8_t { OnQuay, Balanced, Uneven, OneLost };

// Carries the top crate of column `from` into column `to`, or lets it go over the sea.
void carry(model::World& world, int from, int to) {
    // MoveCrane takes a distance, not a column, so the difference brings the crane to `from`
    // wherever it stood. For the second crate of Balanced it stands at 5 and moves 1 - 5 = -4,
    // then 9 - 1 = 8.
    world.MoveCrane(from - world.CranePos());
    world.LowerHook();
    // QVERIFY needs a void function, and on failure it returns from this helper alone: the test is
    // marked failed, but layOut goes on.
    QVERIFY(world.GrabBrick());
    world.RaiseHook();
    world.MoveCrane(to - world.CranePos());
    // Column 4 is the sea between quay and ship. The crate is let go with the hook still up, so
    // nothing is left to raise.
    if (to == 4) {
        world.loseCarried();
        return;
    }
    world.LowerHook();
    world.putDownCarried();
    world.RaiseHook();
}

// Two crates of 3 on the first quay pile, then stood as `load` says.
void layOut(model::World& world, Load load) {
    world.PlaceTask(model::TTask{{std::vector<int>{3, 3}, {}, {}}});
    switch (load) {
    case Load::OnQuay:
        break;
    case Load::Balanced:
        carry(world, 1, 5);
        carry(world, 1, 9);
        break;
    // Columns 5 and 6 lie in the same hold, so it is 6 against 0, while Balanced puts 3 in each
    // hold.
    case Load::Uneven:
        carry(world, 1, 5);
        carry(world, 1, 6);
        break;
    case Load::OneLost:
        carry(world, 1, 4);
        break;
    }
}

} // namespace

class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    void enterMeansWhatTheMomentAsks_data();
    void enterMeansWhatTheMomentAsks();
    void theVerdictFollowsTheFaultTheLoadAndTheVoyage_data();
    void theVerdictFollowsTheFaultTheLoadAndTheVoyage();
    void theArrowsSkipWhatTheCraneWouldRefuse();
    void stepsStayOnTheGantryAndAreAnnounced();
    void theModeIsAnnouncedOnlyWhenItChanges();
    void aLostCrateIsWhatMakesTheSceneSpoilt();
    void aRunStartsWithoutTheLastRunsEnd();
};

void TestGameRules::enterMeansWhatTheMomentAsks_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("scriptShown");
    QTest::addColumn<bool>("inPort");
    QTest::addColumn<int>("load");
    QTest::addColumn<EnterMeaning>("meaning");
    const auto balanced = int(Load::Balanced);
    const auto uneven = int(Load::Uneven);
    QTest::newRow("a run") << true << true << true << balanced << EnterMeaning::StopRun;
    QTest::newRow("the notepad at the berth")
        << false << true << true << balanced << EnterMeaning::RunProgram;
    // Out of port the open notepad silences Enter; with the notepad closed the same balanced load
    // would mean NewTask.
    QTest::newRow("the notepad after the voyage")
        << false << true << false << balanced << EnterMeaning::Nothing;
    // The uneven load does not matter at the berth. It counts once the ship has left, where it
    // tells a voyage from a capsizing.
    QTest::newRow("at the berth") << false << false << true << uneven << EnterMeaning::SendShipOff;
    QTest::newRow("sailed away") << false << false << false << balanced << EnterMeaning::NewTask;
    QTest::newRow("capsized") << false << false << false << uneven << EnterMeaning::Restart;
}

void TestGameRules::enterMeansWhatTheMomentAsks() {
    QFETCH(bool, running);
    QFETCH(bool, scriptShown);
    QFETCH(bool, inPort);
    QFETCH(int, load);
    QFETCH(EnterMeaning, meaning);
    model::GameState state;
    model::World world;
    layOut(world, Load(load));
    state.Running = running;
    state.InPort = inPort;
    QCOMPARE(GameRules(state, world).enterMeaning(scriptShown), meaning);
}

void TestGameRules::theVerdictFollowsTheFaultTheLoadAndTheVoyage_data() {
    QTest::addColumn<bool>("faulted");
    QTest::addColumn<bool>("inPort");
    QTest::addColumn<int>("load");
    QTest::addColumn<Verdict>("verdict");
    // The load is balanced and the ship in port, so without the fault this would be SailAway.
    QTest::newRow("a fault before all") << true << true << int(Load::Balanced) << Verdict::Faulted;
    QTest::newRow("crates left") << false << true << int(Load::OnQuay) << Verdict::NotAllLoaded;
    QTest::newRow("a crate lost") << false << true << int(Load::OneLost) << Verdict::NotAllLoaded;
    QTest::newRow("sent off during the run")
        << false << false << int(Load::Balanced) << Verdict::AlreadyUnderWay;
    QTest::newRow("balanced") << false << true << int(Load::Balanced) << Verdict::SailAway;
    QTest::newRow("uneven") << false << true << int(Load::Uneven) << Verdict::Capsize;
}

void TestGameRules::theVerdictFollowsTheFaultTheLoadAndTheVoyage() {
    QFETCH(bool, faulted);
    QFETCH(bool, inPort);
    QFETCH(int, load);
    QFETCH(Verdict, verdict);
    model::GameState state;
    model::World world;
    layOut(world, Load(load));
    state.ProgramFaulted = faulted;
    state.InPort = inPort;
    const GameRules rules(state, world);
    QCOMPARE(rules.verdict(), verdict);
    // The bollard asks the same of the load as the end of a run does.
    const Departure departure = rules.departure();
    QCOMPARE(departure == Departure::NotAllLoaded, !world.AllLoaded());
    // The other verdicts either were settled by the check above or tell of the run and not of the
    // load, so no further departure is expected for them.
    if (verdict == Verdict::SailAway || verdict == Verdict::Capsize) {
        QCOMPARE(departure,
                 verdict == Verdict::SailAway ? Departure::SailAway : Departure::Capsize);
    }
}

void TestGameRules::theArrowsSkipWhatTheCraneWouldRefuse() {
    model::GameState state;
    model::World world;
    layOut(world, Load::OnQuay);
    const GameRules rules(state, world);
    // Folds code and argument into one int, so a single comparison checks both, with -1 for no
    // command. A step right by 1 gives cmdRight * 100 + 1; commands without a distance carry 0.
    const auto command = [&](CraneKey key, bool grip = false) {
        const auto given = rules.craneKeyCommand(key, grip);
        return given ? int(given->Code) * 100 + given->Arg : -1;
    };
    QCOMPARE(command(CraneKey::Left), -1); // the gantry's end
    QCOMPARE(command(CraneKey::Right), model::cmdRight * 100 + 1);
    QCOMPARE(command(CraneKey::Up), -1);
    QCOMPARE(command(CraneKey::Down), model::cmdDown * 100);
    // Space is never skipped: the refusal's message tells the pupil why nothing happens.
    QCOMPARE(command(CraneKey::Space), model::cmdGrab * 100);
    // The `grip` argument alone turns grab into release: nothing hangs on the hook in this world.
    QCOMPARE(command(CraneKey::Space, true), model::cmdRelease * 100);

    // From column 1 this reaches 1 + 13 = 14, the last column, so now Right has nowhere to go.
    world.MoveCrane(13);
    QCOMPARE(command(CraneKey::Right), -1);
    QCOMPARE(command(CraneKey::Left), model::cmdLeft * 100 + 1);
    // A lowered hook blocks both directions, even Left with free columns ahead, and of the arrows
    // leaves Up.
    world.LowerHook();
    QCOMPARE(command(CraneKey::Left), -1);
    QCOMPARE(command(CraneKey::Right), -1);
    QCOMPARE(command(CraneKey::Down), -1);
    QCOMPARE(command(CraneKey::Up), model::cmdUp * 100);
}

void TestGameRules::stepsStayOnTheGantryAndAreAnnounced() {
    model::GameState state;
    model::World world;
    GameRules rules(state, world);
    QSignalSpy steps(&rules, &GameRules::stepsChanged);
    QCOMPARE(rules.rightStep(), rules::kMinStep);
    // A step outside kMinStep..kMaxStep is dropped, not clamped, and sends no signal.
    rules.setRightStep(rules::kMinStep - 1);
    rules.setLeftStep(rules::kMaxStep + 1);
    QCOMPARE(steps.count(), 0);
    rules.setRightStep(rules::kMaxStep);
    rules.setLeftStep(7);
    QCOMPARE(steps.count(), 2);
    QCOMPARE(rules.rightStep(), rules::kMaxStep);
    QCOMPARE(rules.leftStep(), 7);
}

void TestGameRules::theModeIsAnnouncedOnlyWhenItChanges() {
    model::GameState state;
    model::World world;
    GameRules rules(state, world);
    QSignalSpy modes(&rules, &GameRules::modeChanged);
    // Direct is the starting mode, so this call is silent. The second and fourth calls change the
    // mode, which makes two signals.
    rules.SetMode(rules::Mode::Direct);
    rules.SetMode(rules::Mode::Recording);
    rules.SetMode(rules::Mode::Recording);
    rules.SetMode(rules::Mode::Direct);
    QCOMPARE(modes.count(), 2);
    QCOMPARE(modes.at(0).at(0).value<rules::Mode>(), rules::Mode::Recording);
}

void TestGameRules::aLostCrateIsWhatMakesTheSceneSpoilt() {
    model::GameState state;
    model::World world;
    const GameRules rules(state, world);
    // The same world is laid out again for each load; the lost crate comes last, so no scene here
    // has to follow a loss.
    for (const Load load : {Load::OnQuay, Load::Balanced, Load::Uneven}) {
        layOut(world, load);
        QVERIFY(!rules.someCrateLost());
    }
    layOut(world, Load::OneLost);
    QVERIFY(rules.someCrateLost());
}

void TestGameRules::aRunStartsWithoutTheLastRunsEnd() {
    model::GameState state;
    model::World world;
    GameRules rules(state, world);
    // Both flags are set to show that beginRun clears each of them, and that neither keeps the
    // rules from being idle before the run.
    state.ProgramFaulted = true;
    state.ProgramFinished = true;
    QVERIFY(rules.idle());
    rules.beginRun();
    QVERIFY(state.Running && !state.ProgramFaulted && !state.ProgramFinished);
    QVERIFY(!rules.idle() && !rules.CmdAvailable());
    rules.endRun();
    QVERIFY(rules.idle());
}

QTEST_APPLESS_MAIN(TestGameRules)
#include "tst_gamerules.moc"

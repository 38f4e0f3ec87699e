/*
 * Records the sounds the game asks for, stamped with the simulated clock, and compares them with
 * the expected sequence. HeardGame puts a SoundLog's sink into the player, so that a request ends
 * up as an entry such as "120 play motor". An action returns after its motion has finished: a tick
 * read before it gives the start of a sound, the clock's value after it gives the end, and things
 * needed in between are scheduled first. Tests with several actions note the log's length and look
 * at the entries added since.
 */
#include "app/presentation/SoundSwitch.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "sound/MuteMemory.h"
#include "support/SoundLog.h"
#include "support/TestProgram.h"

#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace model;

namespace {

// A game whose sounds are recorded on its test clock: "120 play motor".
struct HeardGame {
    // With show set to false the window stays hidden, which lets a test prepare stored settings
    // before the game starts up.
    explicit HeardGame(bool show = true) : t(1, show), log(t.clock) {
        t.player().setSink(log.sink());
    }
    // The log's sink goes before the log does.
    ~HeardGame() { t.player().setSink(nullptr); }
    Q_DISABLE_COPY_MOVE(HeardGame)
    TestProgram t;
    // Declared after t because it is built from t's clock; members are constructed in order of
    // declaration.
    SoundLog log;

    // What was heard from `from` on, with its times.
    [[nodiscard]] QStringList since(qsizetype from) const { return log.entries.sliced(from); }
    // What was heard, without the times.
    [[nodiscard]] QStringList heard() const {
        QStringList plain;
        for (const QString& entry : log.entries) {
            // Drops the first field and keeps the rest with its spaces: "120 play motor" becomes
            // "play motor". The result has one item per entry, so an index into the log fits this
            // list too.
            plain << entry.section(u' ', 1);
        }
        return plain;
    }
    // Stamps the text with the present tick, so call it right after the action, before the clock
    // moves again.
    [[nodiscard]] QString now(const char* what) const {
        return QStringLiteral("%1 %2").arg(t.clock.ticks()).arg(QLatin1String(what));
    }
    [[nodiscard]] QString at(std::uint64_t ticks, const char* what) const {
        return QStringLiteral("%1 %2").arg(ticks).arg(QLatin1String(what));
    }
    // Works upwards by clicking the increase button, so a step at or below the present one changes
    // nothing. The step asked for must be one the button can reach, or the loop does not end.
    void setRightStep(int step) {
        while (t.rules().rightStep() < step) {
            t.click(t.fmMain().scene.btIncRStep);
        }
    }
    // Opens the stored choice anew by its path, and so tells what was saved, not what the player
    // currently does.
    [[nodiscard]] bool remembered() { return sound::MuteMemory(t.soundChoicePath()).muted(); }
};

} // namespace

// What the pupil hears, played through the keys, the buttons and the pictures of the scene,
// with each sound's start and stop on the test clock.
class TestSounds : public QObject {
    Q_OBJECT

private slots:
    void theMotorLastsExactlyAsLongAsTheTravel_data();
    void theMotorLastsExactlyAsLongAsTheTravel();
    void aCarryIsHeardMotionByMotion();
    void cratesLostInTheSeaAndInTheFunnel();
    void refusalsBonk();
    void aDepartureSoundsTheHornThenTheCheerThenANewTaskChimes();
    void aCapsizeCreaksThenSoundsSadAndEnterSilencesIt();
    void aRestartOrNewTaskMidTravelSilencesAtOnce_data();
    void aRestartOrNewTaskMidTravelSilencesAtOnce();
    void recordingTicksForEachLineAndMovesNothing();
    void theSwitchMutesByClickAndByKeyAndRemembers();
    void mutedMidTravelTheMotorStopsAndComesBack();
    void theKeyThatClosesAMessageOnlyClosesIt();
    void theChoiceAtTheStart_data();
    void theChoiceAtTheStart();
};

// Short and long travels at different speeds, so that a motor sound of fixed length could not pass
// every row.
void TestSounds::theMotorLastsExactlyAsLongAsTheTravel_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("columns");
    QTest::newRow("slowest, one column") << -2 << 1;
    QTest::newRow("slowest, five columns") << -2 << 5;
    QTest::newRow("normal, one column") << 0 << 1;
    QTest::newRow("fastest, thirteen columns") << 1 << 13;
}

void TestSounds::theMotorLastsExactlyAsLongAsTheTravel() {
    QFETCH(int, speed);
    QFETCH(int, columns);
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1}, {}, {}});
    t.fmParams().setSpeed(speed);
    h.setRightStep(columns);
    const std::uint64_t start = t.clock.ticks();
    QStringList midway;
    // Twenty ticks into the travel the log must hold the start alone; a stop written together with
    // the start would show up here.
    t.clock.schedule(20, [&] { midway = h.log.entries; });
    t.click(t.fmMain().scene.btCmdRight);
    QCOMPARE(t.world().CranePos(), 1 + columns);
    QCOMPARE(midway, QStringList({h.at(start, "play motor")}));
    // From the first step to the moment the carriage stands still.
    QCOMPARE(h.log.entries, QStringList({h.at(start, "play motor"), h.now("stop motor")}));
    QVERIFY(t.clock.ticks() > start);
}

void TestSounds::aCarryIsHeardMotionByMotion() {
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1}, {}, {}});
    // The crane already stands over column 1, so the first sound is the winch and not the motor.
    // The carry ends over column 2 with the hook up, without a trip back, hence a single motor
    // pair.
    t.carryByKeys(1, 2);
    QCOMPARE(t.world().CountBricks(2, 2), 1);
    QCOMPARE(h.heard(), QStringList({
                            "play winch", "stop winch",        // down
                            "play grip_close",                 // grab
                            "play winch", "stop winch",        // up
                            "play motor", "stop motor",        // right
                            "play winch", "stop winch",        // down
                            "play grip_open", "play set_down", // release
                            "play winch", "stop winch",        // up
                        }));
}

void TestSounds::cratesLostInTheSeaAndInTheFunnel() {
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1, 2}, {}, {}});
    t.carryByKeys(1, 4); // over the sea
    QStringList heard = h.heard();
    // Cuts off the trip out and the lifting, leaving what follows the release.
    QCOMPARE(heard.sliced(heard.indexOf("play grip_open")),
             QStringList({"play grip_open", "play splash", "play winch", "stop winch"}));
    // Marks where the second carry begins. Without it the search for "play grip_open" would find
    // the release of the first crate.
    const qsizetype before = h.log.entries.size();
    t.carryByKeys(1, 8); // into the funnel, then thrown out into the sea
    heard = h.heard().sliced(before);
    QCOMPARE(
        heard.sliced(heard.indexOf("play grip_open")),
        QStringList({"play grip_open", "play clang", "play splash", "play winch", "stop winch"}));
    QCOMPARE(t.world().LostBricks().size(), std::size_t(2));
}

void TestSounds::refusalsBonk() {
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1}, {}, {}});
    auto& s = t.fmMain().scene;
    // The hook is up already: the bonk comes with the message, as it appears.
    t.dismissLater(300);
    const std::uint64_t clicked = t.clock.ticks();
    t.click(s.btCmdUp);
    QCOMPARE(h.log.entries, QStringList({h.at(clicked, "play bonk")}));
    // The bollard before every crate is aboard.
    t.dismissLater(300);
    const std::uint64_t early = t.clock.ticks();
    t.click(s.ImgSnubber);
    // Entry 0 is the first refusal's bonk, so the list from 1 on is what the bollard added.
    QCOMPARE(h.since(1), QStringList({h.at(early, "play bonk")}));
    QVERIFY(t.state().InPort);
}

void TestSounds::aDepartureSoundsTheHornThenTheCheerThenANewTaskChimes() {
    HeardGame h;
    auto& t = h.t;
    // Crate 3 goes to column 9, crates 1 and 2 to columns 5 and 6: 1 + 2 = 3 on one side against 3
    // on the other, so the ship can sail.
    t.layOut({std::vector<int>{1, 2}, {}, {3}});
    t.carryByKeys(3, 9);
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 6);
    QVERIFY(t.world().Balanced());
    const qsizetype loaded = h.log.entries.size();
    const std::uint64_t castOff = t.clock.ticks();
    t.click(t.fmMain().scene.ImgSnubber);
    // The horn as the rope is cast off, the cheer with "Вітаю!" once the ship is gone.
    QCOMPARE(h.since(loaded), QStringList({h.at(castOff, "play horn"), h.now("play cheer")}));
    QVERIFY(t.clock.ticks() > castOff);
    QVERIFY(t.balloon().Text().startsWith(QStringLiteral("Вітаю!")));

    const qsizetype sailed = h.log.entries.size();
    t.click(t.fmMain().scene.ImgRing);
    QVERIFY(t.state().InPort);
    // Everything stops at once, and only the chime sounds.
    QStringList expected = h.since(sailed).filter(QStringLiteral(" stop "));
    QVERIFY(expected.contains(h.now("stop horn")));
    QVERIFY(expected.contains(h.now("stop cheer")));
    // Filtering by the current tick must leave the list as it was, which means that no stop came
    // at another time.
    QCOMPARE(expected.filter(QString::number(t.clock.ticks()) + u' '), expected);
    expected << h.now("play chime");
    QCOMPARE(h.since(sailed), expected);
}

void TestSounds::aCapsizeCreaksThenSoundsSadAndEnterSilencesIt() {
    HeardGame h;
    auto& t = h.t;
    // Weights 1 and 2 go to opposite holds, so the ship leans over when it is cast off.
    t.layOut({std::vector<int>{1, 2}, {}, {}});
    t.carryByKeys(1, 5);
    t.carryByKeys(1, 11);
    const qsizetype loaded = h.log.entries.size();
    const std::uint64_t castOff = t.clock.ticks();
    t.click(t.fmMain().scene.ImgSnubber);
    QCOMPARE(h.since(loaded), QStringList({h.at(castOff, "play creak"), h.now("play sad")}));
    QVERIFY(t.clock.ticks() > castOff);

    // The same task again: silence, and no chime, as nothing new is offered.
    const qsizetype sank = h.log.entries.size();
    t.key(Qt::Key_Return);
    QVERIFY(t.state().InPort);
    const QStringList stops = h.since(sank).filter(QStringLiteral(" stop "));
    QVERIFY(stops.contains(h.now("stop creak")));
    QVERIFY(stops.contains(h.now("stop sad")));
    // The log since the sinking equals its own stops, so nothing was played, a chime included.
    QCOMPARE(h.since(sank), stops);
    QCOMPARE(stops.filter(QString::number(t.clock.ticks()) + u' '), stops);
}

void TestSounds::aRestartOrNewTaskMidTravelSilencesAtOnce_data() {
    QTest::addColumn<bool>("newTask");
    QTest::newRow("restart") << false;
    QTest::newRow("new task from the ring") << true;
}

void TestSounds::aRestartOrNewTaskMidTravelSilencesAtOnce() {
    QFETCH(bool, newTask);
    HeardGame h;
    auto& t = h.t;
    auto& s = t.fmMain().scene;
    t.layOut({std::vector<int>{1}, {}, {}});
    // Slow speed and ten columns keep the carriage moving at tick 730, when the request comes.
    t.fmParams().setSpeed(-2);
    h.setRightStep(10);
    const std::uint64_t start = t.clock.ticks();
    std::uint64_t asked = 0;
    // This click is handled inside the click on the right button. It asks for the reset and
    // returns; the travel then winds up and the scene is laid out again, which is why the crane
    // ends at column 1 and not at 11.
    t.clock.schedule(730, [&] {
        asked = t.clock.ticks();
        if (newTask) {
            t.click(s.ImgRing);
        } else {
            t.click(s.btRestart);
        }
    });
    t.click(s.btCmdRight);
    QCOMPARE(t.world().CranePos(), 1);
    QVERIFY(asked > start);
    // The motor stops the moment the pupil asks, not at the end of the travel's step.
    QStringList expected{h.at(start, "play motor"), h.at(asked, "stop motor")};
    if (newTask) {
        // The chime belongs to the end of the wind-up, so it has the final tick, which is later
        // than the motor's stop.
        expected << h.now("play chime");
    }
    QCOMPARE(h.log.entries, expected);
    QVERIFY(t.clock.ticks() > asked);
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestSounds::recordingTicksForEachLineAndMovesNothing() {
    HeardGame h;
    auto& t = h.t;
    auto& s = t.fmMain().scene;
    t.layOut({std::vector<int>{1}, {}, {}});
    t.click(s.btMode);
    const std::uint64_t first = t.clock.ticks();
    t.click(s.btCmdDown);
    t.clock.advance(200);
    t.click(s.btCmdHook);
    t.clock.advance(200);
    t.click(s.btCmdRight);
    // The ticks are exactly 200 apart, the amount the test itself advances, so recording a command
    // takes no clock time. Lowering, grabbing and moving add no winch, grip or motor sound.
    QCOMPARE(h.log.entries, QStringList({h.at(first, "play tick"), h.at(first + 200, "play tick"),
                                         h.at(first + 400, "play tick")}));
    // Three lines come from the three clicks; the others belong to the program's own skeleton.
    QCOMPARE(t.fmScript().store().count(), 6);
}

void TestSounds::theSwitchMutesByClickAndByKeyAndRemembers() {
    HeardGame h;
    auto& t = h.t;
    QToolButton& glyph = *t.fmMain().scene.btSound;
    t.layOut({std::vector<int>{1}, {}, {}});
    QVERIFY(!t.player().isMuted());
    // The tip names what a click would do and not the present state: it offers to switch the sound
    // off while sound is on.
    QCOMPARE(glyph.toolTip(), QStringLiteral("Вимкнути звук"));
    QCOMPARE(glyph.accessibleName(), glyph.toolTip());

    QTest::mouseClick(&glyph, Qt::LeftButton);
    QVERIFY(t.player().isMuted());
    QVERIFY(h.remembered());
    QCOMPARE(glyph.toolTip(), QStringLiteral("Увімкнути звук"));
    QCOMPARE(glyph.accessibleName(), glyph.toolTip());
    QVERIFY(t.soundSwitch().showsMuted());
    t.key(Qt::Key_Right);
    QCOMPARE(t.world().CranePos(), 2);
    // The log has been empty since the game began, so the move made while muted never reached the
    // sink.
    QCOMPARE(h.log.entries, QStringList());

    t.key(Qt::Key_M);
    QVERIFY(!t.player().isMuted());
    QVERIFY(!h.remembered());
    QCOMPARE(glyph.toolTip(), QStringLiteral("Вимкнути звук"));
    t.key(Qt::Key_Left);
    QCOMPARE(h.heard(), QStringList({"play motor", "stop motor"}));

    // M wherever the focus is in the game: on the notepad's lines.
    t.controlPanel().ShowScript(true);
    t.fmScript().lbScript->setFocus();
    t.key(Qt::Key_M);
    QVERIFY(t.player().isMuted());
    QVERIFY(h.remembered());
}

void TestSounds::mutedMidTravelTheMotorStopsAndComesBack() {
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1}, {}, {}});
    h.setRightStep(10);
    const std::uint64_t start = t.clock.ticks();
    t.keyLater(200, Qt::Key_M, 80);
    t.keyLater(500, Qt::Key_M, 80);
    t.click(t.fmMain().scene.btCmdRight);
    QCOMPARE(t.world().CranePos(), 11);
    QVERIFY(!t.player().isMuted());
    // The two key presses appear as start + 200 and start + 500 within one travel. Unmuting starts
    // the motor again because the carriage is still moving, and the last stop comes with its
    // arrival.
    QCOMPARE(h.log.entries, QStringList({h.at(start, "play motor"), h.at(start + 200, "stop motor"),
                                         h.at(start + 500, "play motor"), h.now("stop motor")}));
}

void TestSounds::theKeyThatClosesAMessageOnlyClosesIt() {
    HeardGame h;
    auto& t = h.t;
    t.layOut({std::vector<int>{1}, {}, {}});
    t.keyLater(300, Qt::Key_M, 150);
    t.click(t.fmMain().scene.btCmdUp); // refused: the message waits
    // Moves the clock on by 20 × 25 = 500 ticks, handling Qt events before each step, so that
    // whatever is left of the key press is delivered before the checks. A late M would otherwise
    // switch the sound after they had passed.
    for (int k = 0; k < 20; ++k) {
        QCoreApplication::processEvents();
        t.clock.advance(25);
    }
    QVERIFY(!t.balloon().isShown());
    QVERIFY(!t.player().isMuted());
    QVERIFY(!h.remembered());
    // The next M, on its own, switches.
    t.key(Qt::Key_M);
    QVERIFY(t.player().isMuted());
}

// Silence results when either source asks for it: the last column is the first two joined by "or".
void TestSounds::theChoiceAtTheStart_data() {
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<bool>("commandLine");
    QTest::addColumn<bool>("muted");
    QTest::newRow("heard") << false << false << false;
    QTest::newRow("remembered silence") << true << false << true;
    QTest::newRow("--mute") << false << true << true;
    QTest::newRow("both") << true << true << true;
}

void TestSounds::theChoiceAtTheStart() {
    QFETCH(bool, remembered);
    QFETCH(bool, commandLine);
    QFETCH(bool, muted);
    // Kept hidden until the stored choice and the command line flag are both set. The starting
    // state is checked once the window is shown and active, so setting them later would come after
    // the start.
    HeardGame h(false);
    auto& t = h.t;
    sound::MuteMemory(t.soundChoicePath()).remember(remembered);
    t.mutedForThisRun() = commandLine;
    t.fmMain().show();
    QVERIFY(QTest::qWaitForWindowActive(&t.fmMain()));
    QCOMPARE(t.player().isMuted(), muted);
    QCOMPARE(t.fmMain().scene.btSound->toolTip(),
             muted ? QStringLiteral("Увімкнути звук") : QStringLiteral("Вимкнути звук"));
    // --mute is for this run only: what is remembered stays.
    QCOMPARE(h.remembered(), remembered);
    // Lowering the hook normally sounds the winch, so an empty log here means real silence and not
    // just a flag.
    t.key(Qt::Key_Down);
    QCOMPARE(h.log.entries.isEmpty(), muted);
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"

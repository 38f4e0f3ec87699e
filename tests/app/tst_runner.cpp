/*
 * Runs crane programs through the execute button on a simulated clock and checks the messages, the
 * ship and the page afterwards. A test lays out crates, writes a program with setProgram, then
 * clicks; the click comes back when the run is over, so whatever must happen during the run
 * (answers to messages, a stop request, readings of the state) is put on the clock beforehand.
 * Messages polls the balloon on that same clock and keeps its texts for comparison at the end.
 * Each test builds its own TestProgram, so nothing passes from one to the next.
 */
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QTest>

using namespace model;

namespace {

using Lines = QList<TCommand>;

// Messages shown during a run, in order, each answered by a right click.
struct Messages {
    // The watcher's lambda keeps `this` and a reference to t, so the object has to stay where it
    // was built and be declared after the TestProgram, to be destroyed before it. The watcher is
    // initialised ahead of texts and wasShown, which is why it is enabled in the body, when both
    // exist.
    explicit Messages(TestProgram& t)
        : watcher(t.clock, 10, [this, &t] {
              const bool shown = t.balloon().isShown();
              // A text counts when the balloon has just appeared or its words changed while it
              // stayed up, so one message seen by 50 polls is recorded once. On an empty list
              // value(-1) gives an empty string instead of failing.
              if (shown && (!wasShown || t.balloon().Text() != texts.value(texts.size() - 1))) {
                  texts.append(t.balloon().Text());
              }
              wasShown = shown;
          }) {
        watcher.setEnabled(true);
    }
    platform::PeriodicTimer watcher;
    QStringList texts;
    bool wasShown = false;
};

} // namespace

class TestRunner : public QObject {
    Q_OBJECT

private slots:
    void solvingProgramSailsTheShip();
    void unevenLoadingCapsizes();
    void cargoLeftOnTheQuay();
    void faultyProgramIsJudgedFaultyAndWaitsTwice();
    void stopRequestLetsTheMoveFinish();
    void bareSkeletonIsRefused();
    void executeDuringAnActionDoesNothing();
    void aSecondRunIsJudgedAfresh();
};

void TestRunner::solvingProgramSailsTheShip() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    setProgram(t, carryLines(1, 5) + carryLines(1, 10));
    Messages messages(t);
    auto& scene = t.fmMain().scene;
    QList<int> running;
    // Both probes fire 3000 ticks into the run and are told apart by position: the highlighted
    // line first, the page's enabled flag second. They depend on the clock running callbacks of
    // the same moment in the order they were scheduled.
    t.clock.schedule(3000, [&] { running.append(t.fmScript().lbScript->itemIndex()); });
    t.clock.schedule(3000, [&] { running.append(t.fmScript().isEnabled() ? 1 : 0); });
    // Has to be in place before the click: the run waits for an answer to its message, and the
    // click does not return until it gets one.
    t.dismissEvery(20000);
    t.click(scene.btExecScript);
    t.dismissEvery(0);
    QVERIFY(running.size() == 2 && running[0] > 1 && running[1] == 0); // highlighted, page locked
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Вітаю!\rКорабель вирушив з порту.")});
    QVERIFY(!t.state().InPort);
    // The window is 803 wide, so a left edge at 803 or more puts the whole ship outside it.
    QVERIFY(scene.ImgBoat.left() >= 803);
    QVERIFY(t.fmMain().RingBlinkTimer.isEnabled());
    QVERIFY(!t.balloon().isShown()); // the run's last wait hid it
    QVERIFY(t.fmScript().isEnabled());
    QCOMPARE(t.fmScript().lbScript->itemIndex(), t.fmScript().store().count() - 1);
    // The bollard neither blinks nor answers.
    QVERIFY(!scene.ImgSnubber.isEnabled());
    QVERIFY(!t.fmMain().SnubberBlinkTimer.isEnabled());
    t.click(scene.ImgSnubber);
    QCOMPARE(scene.ImgSnubber.currentFrame(), 2);
}

// The crates weigh 3 and 4 and end in different holds, so whichever is lifted first the sides
// differ by 1. Tilt carries a sign: a load in the right hold gives a positive value, so -2 is a
// lean the other way.
void TestRunner::unevenLoadingCapsizes() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 4}, {}, {}});
    setProgram(t, carryLines(1, 5) + carryLines(1, 10));
    Messages messages(t);
    t.dismissEvery(20000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("Корабель завантажено нерівномірно!\rПочни спочатку.")});
    QCOMPARE(t.world().Tilt(), -2);
    QVERIFY(!t.fmMain().scene.ImgSnubber.isEnabled());
}

// One of the two crates is carried. The program itself ends without a fault, so ProgramFinished is
// set although the ship stays in port.
void TestRunner::cargoLeftOnTheQuay() {
    TestProgram t;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    setProgram(t, carryLines(1, 5));
    Messages messages(t);
    t.dismissEvery(9000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Не всі вантажі завантажено.")});
    QVERIFY(t.state().InPort);
    QVERIFY(t.state().ProgramFinished);
    QVERIFY(t.fmMain().scene.btExecScript.font().bold()); // a clean run stays inviting
}

void TestRunner::faultyProgramIsJudgedFaultyAndWaitsTwice() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {}, {3}});
    // Grab at the empty middle pile, then carry on and load everything evenly.
    Lines body{{cmdRight, 1}, {cmdDown, 0}, {cmdGrab, 0}, {cmdUp, 0}, {cmdLeft, 1}};
    // The crane starts at column 1, goes to 2 for the failed grab and comes back to 1, where this
    // carry begins. The carry ends over column 1 again, so 2 to the right gives column 3 for the
    // next one. Both holds then have 3, and the failed grab alone decides the verdict.
    body += carryLines(1, 5);
    body += {{cmdRight, 2}};
    body += carryLines(3, 10);
    setProgram(t, body);
    Messages messages(t);
    // Answer each message a moment after it appears; after the verdict's, note the time.
    std::uint32_t verdictAnswered = 0;
    bool hiddenAfterFirstAnswer = false;
    platform::PeriodicTimer answering(t.clock, 50, [&] {
        // Once the verdict is hidden, this return keeps the timer from giving the second input
        // itself, which would end the wait before 3000 ticks.
        if (!t.balloon().isShown()) {
            return;
        }
        // Compared before the click, because the click takes the message away.
        const bool verdict =
            t.balloon().Text() == QStringLiteral("Програма містить логічні помилки!");
        QTest::mouseClick(&t.fmMain(), Qt::RightButton, {}, TestProgram::kSky);
        if (verdict) {
            verdictAnswered = t.clock.ticks();
            t.clock.schedule(20, [&] { hiddenAfterFirstAnswer = !t.balloon().isShown(); });
            t.dismissLater(3000); // the second input the run waits for
        }
    });
    answering.setEnabled(true);
    t.click(t.fmMain().scene.btExecScript);
    answering.setEnabled(false);
    QCOMPARE(messages.texts, QStringList({QStringLiteral("Помилка! \rНеможливо захопити."),
                                          QStringLiteral("Програма містить логічні помилки!")}));
    QVERIFY(hiddenAfterFirstAnswer);
    QCOMPARE(t.clock.ticks() - verdictAnswered, 3000U);
    QVERIFY(t.world().Balanced()); // judged faulty whatever the loading
    QVERIFY(t.state().InPort);
    QVERIFY(t.state().ProgramFaulted);
}

void TestRunner::stopRequestLetsTheMoveFinish() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {}, {}});
    setProgram(t, {{cmdRight, 10}, {cmdDown, 0}});
    auto& button = t.fmMain().scene.btExecScript;
    QString caption;
    int positionAtStop = 0;
    // Fires while the click below is still inside the run, so this second click on the same button
    // is a request to stop.
    t.clock.schedule(400, [&] {
        positionAtStop = t.world().CranePos();
        QTest::mousePress(&t.fmMain(), Qt::LeftButton, {}, button.geometry().center());
        QTest::mouseRelease(&t.fmMain(), Qt::LeftButton, {}, button.geometry().center());
    });
    t.clock.schedule(420, [&] { caption = button.caption(); });
    Messages messages(t);
    t.click(button);
    // 1 + 10 = 11: the model holds the target column as soon as the move begins, so this value
    // does not mean that the carriage has arrived.
    QCOMPARE(positionAtStop, 11); // the move was under way
    QCOMPARE(caption, QStringLiteral("Завершується виконання..."));
    QCOMPARE(t.world().CranePos(), 11);
    QVERIFY(!t.world().HookLowered()); // stopped before the next line
    QVERIFY(messages.texts.isEmpty());
    QVERIFY(!t.state().Running);
    QVERIFY(!t.state().ProgramFinished);
    QCOMPARE(button.caption(), QStringLiteral("Виконати програму"));
    QVERIFY(button.isEnabled());
}

void TestRunner::bareSkeletonIsRefused() {
    TestProgram t;
    QVERIFY(!t.fmScript().isVisible());
    Messages messages(t);
    t.dismissLater(100);
    t.click(t.fmMain().scene.btExecScript);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Програма не містить\rжодної команди!")});
    QVERIFY(t.fmScript().isVisible());
    QVERIFY(!t.state().Running);
}

void TestRunner::executeDuringAnActionDoesNothing() {
    TestProgram t;
    setProgram(t, {{cmdDown, 0}});
    // Lands 30 ticks into the move that DoCommand is carrying out. Had the program started, its
    // one line would have lowered the hook.
    t.clock.schedule(30, [&t] { t.click(t.fmMain().scene.btExecScript); });
    t.crane().DoCommand(cmdRight, 5);
    QVERIFY(!t.world().HookLowered());
    QVERIFY(!t.state().ProgramFinished);
}

// The flags of the last run (faulty, finished) never reach into the next one: a faulty run,
// then a restart and the same program again, which now sails; a finished run, then a restart
// and a run stopped at its first move, which gets no verdict.
void TestRunner::aSecondRunIsJudgedAfresh() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    setProgram(t, carryLines(1, 5) + carryLines(1, 10));
    t.key(Qt::Key_Down); // the program's own "Опустити" is refused
    {
        // The block ends this recorder with its run, so the next run starts from an empty list.
        Messages messages(t);
        t.dismissEvery(9000);
        t.click(scene.btExecScript);
        t.dismissEvery(0);
        QCOMPARE(messages.texts.constLast(), QStringLiteral("Програма містить логічні помилки!"));
    }
    t.click(scene.btRestart);
    {
        Messages messages(t);
        t.dismissEvery(20000);
        t.click(scene.btExecScript);
        t.dismissEvery(0);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Вітаю!\rКорабель вирушив з порту.")});
    }

    t.click(scene.ImgRing); // a new task, and a program that loads one crate of it
    setProgram(t, carryLines(1, 5));
    {
        Messages messages(t);
        t.dismissEvery(9000);
        t.click(scene.btExecScript);
        t.dismissEvery(0);
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Не всі вантажі завантажено.")});
    }
    t.click(scene.btRestart);
    {
        Messages messages(t);
        // The stop falls in the first move. A ProgramFinished left over from the run before would
        // bring up the message about cargo left behind, which the empty list below rules out.
        t.clock.schedule(700, [&] {
            QTest::mousePress(&t.fmMain(), Qt::LeftButton, {},
                              scene.btExecScript.geometry().center());
            QTest::mouseRelease(&t.fmMain(), Qt::LeftButton, {},
                                scene.btExecScript.geometry().center());
        });
        t.dismissEvery(9000);
        t.click(scene.btExecScript);
        t.dismissEvery(0);
        QVERIFY(!t.state().ProgramFinished);
        QCOMPARE(messages.texts, QStringList());
    }
}

QTEST_MAIN(TestRunner)
#include "tst_runner.moc"

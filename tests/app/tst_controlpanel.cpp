/*
 * Clicks the panel's buttons and checks which of them are enabled, their captions and emphasis,
 * and what the clicks do to the crane, the script and the parameters panel. enabledNow condenses
 * the buttons into an Enabled value, which QCOMPARE compares and prints through the operator== and
 * toString below. A click that starts a run or a move returns when that has ended, so whatever
 * must be seen or done midway is scheduled on the clock beforehand.
 */
#include "model/Commands.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QTest>
#include <QToolButton>

using namespace model;

namespace {

// The crane flag stands for ten buttons and paramsAndRestart for two. That holds only because
// enabledNow fails the test when the buttons of a group differ.
struct Enabled {
    bool crane;
    bool mode;
    bool exec;
    bool paramsAndRestart;
};

Enabled enabledNow(TestProgram& p) {
    auto& s = p.fmMain().scene;
    const bool crane = s.btCmdDown.isEnabled();
    for (const auto* b : {&s.btCmdUp, &s.btCmdHook, &s.btCmdUnhook, &s.btCmdRight, &s.btCmdLeft,
                          &s.btIncRStep, &s.btDecRStep, &s.btIncLStep, &s.btDecLStep}) {
        if (b->isEnabled() != crane) {
            // qFail is called directly because the QFAIL macro ends in a plain return, which a
            // function returning a value cannot have. It records the failure and lets the function
            // go on, so a value still comes back.
            QTest::qFail("the crane buttons disagree", __FILE__, __LINE__);
        }
    }
    if (s.btParams.isEnabled() != s.btRestart.isEnabled()) {
        QTest::qFail("parameters and restart disagree", __FILE__, __LINE__);
    }
    return {crane, s.btMode.isEnabled(), s.btExecScript.isEnabled(), s.btRestart.isEnabled()};
}

bool operator==(const Enabled& a, const Enabled& b) {
    return a.crane == b.crane && a.mode == b.mode && a.exec == b.exec &&
           a.paramsAndRestart == b.paramsAndRestart;
}

// How a failed comparison shows the buttons' states.
char* toString(const Enabled& e) {
    // The flags print as 1 or 0, so the state during a run reads crane 0, mode 0, exec 1, params
    // and restart 0. The text is a heap buffer that QCOMPARE frees after reporting.
    return QTest::toString(QStringLiteral("crane %1, mode %2, exec %3, params and restart %4")
                               .arg(e.crane)
                               .arg(e.mode)
                               .arg(e.exec)
                               .arg(e.paramsAndRestart));
}

} // namespace

class TestControlPanel : public QObject {
    Q_OBJECT

private slots:
    void buttonsFollowTheGameState();
    void stepsStayWithinTheirBounds();
    void craneButtonDuringTravelIsDropped();
    void restartIsEmphasisedWhileCargoIsLost();
    void recordingShowsTheScriptAndTakesTheLines();
    void hidingTheScriptEndsRecording();
    void parametersButtonTogglesThePanel();
    void faultedRunEmphasisesCorrection();
};

void TestControlPanel::buttonsFollowTheGameState() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    QCOMPARE(enabledNow(t), (Enabled{true, true, true, true}));
    QCOMPARE(s.btMode.caption(), QStringLiteral("Записувати програму"));
    QCOMPARE(s.btExecScript.caption(), QStringLiteral("Виконати програму"));
    QVERIFY(!s.btExecScript.font().bold()); // nothing recorded yet

    // A run: only the stop button answers.
    t.recordByButtons({{cmdRight, 1}});
    QVERIFY(s.btExecScript.font().bold()); // a ready program invites a run
    Enabled during{};
    QString caption;
    t.clock.schedule(100, [&] {
        during = enabledNow(t);
        caption = s.btExecScript.caption();
    });
    t.dismissEvery(3000);
    t.click(s.btExecScript);
    t.dismissEvery(0);
    QCOMPARE(during, (Enabled{false, false, true, false}));
    QCOMPARE(caption, QStringLiteral("Припинити виконання"));
    QVERIFY(!t.state().Running);

    // After the ship has left: parameters and restart only.
    t.layOut({std::vector<int>{2, 2}, {}, {}});
    // One 2 goes to column 5 and the other to 9, which clears the quay. With cargo left there the
    // bollard would answer with a message and the ship would stay.
    for (const int hold : {5, 9}) {
        t.carryAtOnce(1, hold);
    }
    t.sceneInput().ImgSnubberClick(); // the bollard's own clicks are tested with the pointer
    QVERIFY(!t.state().InPort);
    QCOMPARE(enabledNow(t), (Enabled{false, false, false, true}));
}

void TestControlPanel::stepsStayWithinTheirBounds() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btDecRStep);
    QCOMPARE(t.rules().rightStep(), 1);
    QCOMPARE(s.btCmdRight.caption(), QStringLiteral("Вправо на 1"));
    // From step 1 the first 13 clicks reach 14 and the other 7 must change nothing.
    for (int i = 0; i < 20; ++i) {
        t.click(s.btIncRStep);
    }
    QCOMPARE(t.rules().rightStep(), 14);
    QCOMPARE(s.btCmdRight.caption(), QStringLiteral("Вправо на 14"));
    t.click(s.btIncLStep);
    t.click(s.btIncLStep);
    QCOMPARE(s.btCmdLeft.caption(), QStringLiteral("   Вліво на 3"));
    t.click(s.btDecLStep);
    QCOMPARE(s.btCmdLeft.caption(), QStringLiteral("   Вліво на 2"));
    // A move button moves by its step.
    t.click(s.btDecRStep);
    // The right step has just gone from 14 to 13, so the crane goes from column 1 to 1 + 13 = 14,
    // the last one, and the left step of 2 then brings it to 12.
    t.click(s.btCmdRight);
    QCOMPARE(t.world().CranePos(), 14);
    t.click(s.btCmdLeft);
    QCOMPARE(t.world().CranePos(), 12);
}

void TestControlPanel::craneButtonDuringTravelIsDropped() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.clickLater(40, s.btCmdDown.geometry().center());
    // Four clicks raise the step from 1 to 5, which makes the travel long enough for the click at
    // 40 to fall inside it. The crane ends at 1 + 5 = 6.
    for (int i = 0; i < 4; ++i) {
        t.click(s.btIncRStep);
    }
    t.click(s.btCmdRight);
    QCOMPARE(t.world().CranePos(), 6);
    QVERIFY(!t.world().HookLowered());
    t.clock.advance(1000);
    QVERIFY(!t.world().HookLowered()); // nor remembered for later
}

void TestControlPanel::restartIsEmphasisedWhileCargoIsLost() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.layOut({std::vector<int>{1, 1}, {}, {}});
    t.click(s.btCmdDown);
    t.click(s.btCmdHook);
    t.click(s.btCmdUp);
    QVERIFY(!s.btRestart.font().bold());
    t.click(s.btCmdUnhook); // let go in the air
    QVERIFY(s.btRestart.font().bold());
    t.click(s.btRestart);
    QVERIFY(!s.btRestart.font().bold());
    // The dropped brick is back: the layout had two and two are counted again.
    QCOMPARE(t.world().CountBricks(1, 1), 2);
}

void TestControlPanel::recordingShowsTheScriptAndTakesTheLines() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btMode);
    QCOMPARE(t.rules().mode(), rules::Mode::Recording);
    QVERIFY(t.fmScript().isVisible());
    QVERIFY(s.ImgScriptEdgeL.isVisible());
    QCOMPARE(s.ImgScriptEdgeL.geometry(), QRect(629, 69, 26, 427));
    QCOMPARE(t.balloon().Text(), QStringLiteral("Режим запису програми . . ."));
    QCOMPARE(s.btMode.caption(), QStringLiteral("Припинити записувати"));

    t.recordByButtons({{cmdRight, 3}, {cmdDown, 0}});
    QCOMPARE(t.world().CranePos(), 1); // the crane stays
    QVERIFY(!t.world().HookLowered());
    const auto& entries = t.fmScript().store().entries();
    // Two recorded commands and three lines that frame the program, two before them and one after,
    // so the recorded ones start at index 2.
    QCOMPARE(entries.size(), std::size_t(5));
    QCOMPARE(entries[2], (TCommand{cmdRight, 3}));
    QCOMPARE(entries[3], (TCommand{cmdDown, 0}));
    QCOMPARE(t.fmScript().store().EntryText(2), QStringLiteral("Вправо на 3"));

    t.click(s.btMode);
    QCOMPARE(t.rules().mode(), rules::Mode::Direct);
    QVERIFY(!t.balloon().isShown());
    QVERIFY(t.fmScript().isVisible()); // the window stays open
}

void TestControlPanel::hidingTheScriptEndsRecording() {
    TestProgram t;
    t.click(t.fmMain().scene.btMode);
    // While recording, the crane buttons add lines to the script and leave the crane alone, so the
    // mode has to end together with the window that shows those lines.
    QTest::mouseClick(t.fmScript().btCloseScript, Qt::LeftButton);
    QVERIFY(!t.fmScript().isVisible());
    QVERIFY(!t.fmMain().scene.ImgScriptEdgeL.isVisible());
    QCOMPARE(t.rules().mode(), rules::Mode::Direct);
    QVERIFY(!t.balloon().isShown());
}

void TestControlPanel::parametersButtonTogglesThePanel() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.click(s.btMode);
    t.click(s.btParams);
    QVERIFY(s.btParams.isDown());
    QVERIFY(t.fmParams().isVisible());
    QCOMPARE(t.fmParams().pos(), QPoint(210, 302));
    QCOMPARE(t.rules().mode(), rules::Mode::Direct); // recording ends
    t.click(s.btParams);
    QVERIFY(!s.btParams.isDown());
    QVERIFY(!t.fmParams().isVisible());
    t.click(s.btParams);
    QCOMPARE(t.fmParams().pos(), QPoint(210, 302));
}

void TestControlPanel::faultedRunEmphasisesCorrection() {
    TestProgram t;
    auto& s = t.fmMain().scene;
    t.layOut({std::vector<int>{1, 1}, {}, {}});
    // The hook is already up, so this single command is refused and the run counts as faulty.
    t.recordByButtons({{cmdUp, 0}});
    QColor stopColour;
    // Read at 600, before the first dismissal at 700, while the refusal is still on the screen.
    t.clock.schedule(600, [&] { stopColour = s.btExecScript.fontColor(); });
    t.dismissEvery(700);
    t.click(s.btExecScript);
    t.dismissEvery(0);
    QCOMPARE(stopColour, QColor(Qt::red));
    QVERIFY(t.state().ProgramFaulted);
    QCOMPARE(s.btMode.caption(), QStringLiteral("Виправити програму"));
    QVERIFY(s.btMode.font().bold());
    // A recorded program normally makes this button bold, but a faulty one must not invite another
    // run.
    QVERIFY(!s.btExecScript.font().bold());
    QCOMPARE(s.btExecScript.fontColor(), QColor(Qt::black));
    // Any change of the program clears the fault.
    t.recordByButtons({{cmdDown, 0}});
    QVERIFY(!t.state().ProgramFaulted);
}

QTEST_MAIN(TestControlPanel)
#include "tst_controlpanel.moc"

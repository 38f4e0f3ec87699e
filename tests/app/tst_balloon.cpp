/*
 * Checks how the message balloon opens, waits and closes, and which input ends a wait. Each test
 * builds its own TestProgram and works on that program's clock. ShowBalloon with true does not
 * return until its wait ends, so the input has to be scheduled before the call. The ticks that
 * passed during the call then tell which scheduled event ended it.
 */
#include "settings/SpinEdit.h"
#include "settings/TfmParams.h"
#include "support/TestProgram.h"

#include <QSpinBox>
#include <QTest>

class TestBalloon : public QObject {
    Q_OBJECT

private slots:
    void messageWithoutWaitingStaysUp();
    void clickClosesTheBalloonThenReachesItsButton();
    void keyThatClosesTheBalloonIsHandledOnce();
    void rightClickOrAKeyInAPanelEndsTheWait_data();
    void rightClickOrAKeyInAPanelEndsTheWait();
    void keyReleaseMoveWheelAndMiddleButtonDoNotEndTheWait();
    void nestedBalloonsShareTheControls();
    void closingDuringAWaitEndsItQuietly();
};

void TestBalloon::messageWithoutWaitingStaysUp() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.balloon().ShowBalloon(QStringLiteral("Вітаю!\rКорабель вирушив з порту."), false);
    QVERIFY(t.balloon().isShown());
    QVERIFY(scene.LblMessage.isVisible());
    QCOMPARE(t.state().BusyDepth, 0);
    // With n controls in the stacking order the topmost index is n - 1. The text must hold that
    // place and the picture the one below, or the picture would cover the text.
    const auto top = static_cast<int>(t.fmMain().stackingOrder().size()) - 1;
    QCOMPARE(t.fmMain().stackIndex(&scene.LblMessage), top);
    QCOMPARE(t.fmMain().stackIndex(&scene.ImgMessage), top - 1);
    t.balloon().HideBalloon();
    t.balloon().HideBalloon();
    QVERIFY(!t.balloon().isShown());
    QVERIFY(!scene.LblMessage.isVisible());
}

void TestBalloon::clickClosesTheBalloonThenReachesItsButton() {
    TestProgram t;
    auto& restart = t.fmMain().scene.btRestart;
    int clicks = 0;
    bool balloonUpAtClick = true;
    int busyAtClick = 0;
    // The state is noted inside the handler, because after ShowBalloon returns the balloon is
    // hidden either way and the order of closing and clicking can no longer be seen.
    restart.onClick = [&] {
        ++clicks;
        balloonUpAtClick = t.balloon().isShown();
        busyAtClick = t.state().BusyDepth;
    };
    t.clickLater(50, restart.geometry().center());
    const auto start = t.clock.ticks();
    t.balloon().ShowBalloon(QStringLiteral("Помилка! \rНеможливо опустити."), true);
    QCOMPARE(t.clock.ticks() - start, 50U);
    QCOMPARE(clicks, 1);
    QVERIFY(!balloonUpAtClick);
    QCOMPARE(busyAtClick, 1); // still inside the balloon
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.state().BusyDepth, 0);
    // Runs what is still queued: a click delivered a second time would make the count 2.
    QCoreApplication::processEvents();
    QCOMPARE(clicks, 1);
}

void TestBalloon::keyThatClosesTheBalloonIsHandledOnce() {
    TestProgram t;
    // Enter closes the message, then reaches the key handling once: with cargo on the quay
    // it asks for the bollard, which explains that not everything is aboard.
    QString next;
    t.clock.schedule(40, [&t] { QTest::keyClick(&t.fmMain(), Qt::Key_Return); });
    t.clock.schedule(100, [&] { next = t.balloon().Text(); });
    t.dismissLater(150);
    t.dismissLater(300); // would close a second message, if Enter came twice
    const auto start = t.clock.ticks();
    // Enter at 40 closes x and brings up the bollard's message, which is read at 100 and dismissed
    // at 150. Had Enter been handled twice, the call would last until 300.
    t.balloon().ShowBalloon(QStringLiteral("x"), true);
    QCOMPARE(next, QStringLiteral("Не всі вантажі завантажено!"));
    QCOMPARE(t.clock.ticks() - start, 150U);
    QVERIFY(!t.balloon().isShown());
}

void TestBalloon::rightClickOrAKeyInAPanelEndsTheWait_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("right click on the scene") << false;
    QTest::newRow("key in the parameters panel") << true;
}

void TestBalloon::rightClickOrAKeyInAPanelEndsTheWait() {
    QFETCH(bool, key);
    TestProgram t;
    if (key) {
        t.fmParams().show();
        t.clock.schedule(60, [&t] { QTest::keyClick(t.fmParams().seBrickCount(), Qt::Key_Up); });
    } else {
        t.dismissLater(60);
    }
    const auto start = t.clock.ticks();
    t.balloon().ShowBalloon(QStringLiteral("x"), true);
    QCOMPARE(t.clock.ticks() - start, 60U);
    if (key) {
        QCOMPARE(t.fmParams().seBrickCount()->value(), 4); // and the key did its work after
    }
}

void TestBalloon::keyReleaseMoveWheelAndMiddleButtonDoNotEndTheWait() {
    TestProgram t;
    t.clock.schedule(30, [&t] { QTest::mouseMove(&t.fmMain(), {650, 120}); });
    t.clock.schedule(40, [&t] {
        QWheelEvent wheel({650, 120}, t.fmMain().mapToGlobal(QPoint(650, 120)), {}, {0, 120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&t.fmMain(), &wheel);
    });
    t.clock.schedule(50, [&t] {
        QTest::mouseClick(&t.fmMain(), Qt::MiddleButton, {}, {700, 150});
        // Sent as a bare release, since a keyClick would press the key first and a press can end
        // the wait by itself.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, {});
        QCoreApplication::sendEvent(&t.fmMain(), &release);
        QTest::keyClick(&t.fmMain(), Qt::Key_F4, Qt::AltModifier);
    });
    t.dismissLater(400);
    const auto start = t.clock.ticks();
    // The inputs at 30, 40 and 50 fall inside the wait, so an elapsed 400 shows that none of them
    // ended it, Alt+F4 included.
    t.balloon().ShowBalloon(QStringLiteral("x"), true);
    QCOMPARE(t.clock.ticks() - start, 400U);
}

void TestBalloon::nestedBalloonsShareTheControls() {
    TestProgram t;
    QString innerText;
    bool outerShownAfterInner = true;
    // The inner balloon opens from a callback run by the outer wait, so this callback stays
    // unfinished from 30 to 50 while the clock goes on to run the ones at 35 and 50.
    t.clock.schedule(30, [&] {
        t.balloon().ShowBalloon(QStringLiteral("inner"), true);
        outerShownAfterInner = t.balloon().isShown();
    });
    t.clock.schedule(35, [&] { innerText = t.balloon().Text(); });
    t.dismissLater(50);  // ends the inner wait
    t.dismissLater(300); // ends the outer wait
    const auto start = t.clock.ticks();
    t.balloon().ShowBalloon(QStringLiteral("outer"), true);
    QCOMPARE(innerText, QStringLiteral("inner"));
    // Both messages use the same controls: closing the inner one at 50 takes the balloon off the
    // screen, although the outer wait goes on until 300.
    QVERIFY(!outerShownAfterInner);
    QCOMPARE(t.clock.ticks() - start, 300U);
    QCOMPARE(t.state().BusyDepth, 0);
}

void TestBalloon::closingDuringAWaitEndsItQuietly() {
    TestProgram t;
    t.clock.schedule(30, [&t] { t.fmMain().close(); });
    // No dismissal is scheduled, so the close at 30 is what has to end the wait, and BusyDepth
    // must still come back to 0.
    t.run([&t] { t.balloon().ShowBalloon(QStringLiteral("x"), true); });
    QVERIFY(t.loop().isTerminating());
    QCOMPARE(t.state().BusyDepth, 0);
    QVERIFY(!t.fmMain().isVisible());
}

QTEST_MAIN(TestBalloon)
#include "tst_balloon.moc"

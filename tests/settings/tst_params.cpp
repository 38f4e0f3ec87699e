/*
 * Drives the parameters panel with key events and setters and checks what it reads, where it
 * stands and how often it asks for a new task. Tests build their own ParamsFixture, and those that
 * type or check visibility open the panel first, so that the fields can take focus. Two rules run
 * through the cases: the least weight follows the brick count, and a change asks for a task while
 * the scene is untouched. The last test repeats the setters on a panel whose fields do not exist
 * yet and compares it with one whose fields do.
 */
#include "ParamsFixture.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTestEventList>

using settings::SpinEdit;

namespace {

// Selects the field's text and types over it, as the pupil does; nothing typed empties it.
void typeInto(SpinEdit* field, const QString& text) {
    // Ctrl+A selects the old text, so the first key typed replaces it. An empty text would send no
    // keys at all, hence the Backspace that deletes the selection.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field, text);
    }
}

// Reads the line edit inside the field, whose text can differ from the value the panel reports:
// after typing "9" it shows "9" while the brick count already reads 6.
QString shownText(const SpinEdit* field) {
    return field->findChild<QLineEdit*>()->text();
}

// The main window shown and active, the panel open in it.
void openPanel(ParamsFixture& f) {
    // Focus moves only within an active window, so the wait comes before any test calls
    // setFocus(). The fixture connects no click to the panel, so the button is pressed and the
    // panel shown by hand, in step with each other.
    f.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    f.btParams.setDown(true);
    f.fmParams->show();
}

// Turns a data row's word into a widget. A word that is not one of the three fields, such as
// "panel", gives the panel itself.
QWidget* widgetNamed(ParamsFixture& f, const QString& name) {
    if (name == u"bricks") {
        return f.fmParams->seBrickCount();
    }
    if (name == u"weight") {
        return f.fmParams->seMaxWeight();
    }
    if (name == u"speed") {
        return f.fmParams->tbSpeed();
    }
    return f.fmParams.get();
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a test once for each row of the
// slot with the same name and "_data" at the end.
class TestParams : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheStartingValues();
    void weightStaysReachableWithTheBrickCount();
    void weightTypedAsLettersReadsTheCurrentMinimum();
    void typedTextReadsWithinTheRange_data();
    void typedTextReadsWithinTheRange();
    void changeMakesANewTaskOnlyWhileUntouched_data();
    void changeMakesANewTaskOnlyWhileUntouched();
    void panelStandsAboveTheButtonEachTimeItOpens_data();
    void panelStandsAboveTheButtonEachTimeItOpens();
    void hidingThePanelReleasesTheButton_data();
    void hidingThePanelReleasesTheButton();
    void hidingTheMainWindowKeepsThePanelOpen();
    void valuesSetBeforeTheFieldsAreMadeFollowTheFieldsRules_data();
    void valuesSetBeforeTheFieldsAreMadeFollowTheFieldsRules();
};

// The values are read before seMaxWeight() is called, so they come from the panel and not from its
// fields. Three bricks need a weight of at least 4.
void TestParams::startsWithTheStartingValues() {
    ParamsFixture f;
    QVERIFY(f.fmParams->isHidden());
    QCOMPARE(f.fmParams->BrickCount(), 3);
    QCOMPARE(f.fmParams->MaxWeight(), 20);
    QCOMPARE(f.fmParams->speed(), 1);
    QCOMPARE(f.fmParams->seMaxWeight()->minimum(), 4);
    QCOMPARE(f.newTasks, 0);
}

// Follows the weight's minimum up and down. With 3 bricks it is 4; with 5 it is 6, which lifts a
// weight of 4 to 6.
void TestParams::weightStaysReachableWithTheBrickCount() {
    ParamsFixture f;
    openPanel(f);
    SpinEdit* bricks = f.fmParams->seBrickCount();
    SpinEdit* weight = f.fmParams->seMaxWeight();
    typeInto(weight, QStringLiteral("4"));
    QCOMPARE(f.fmParams->MaxWeight(), 4);

    // Raising the weight to match is part of one change: one new task, not two.
    f.sceneUntouched = true;
    typeInto(bricks, QStringLiteral("5"));
    QCOMPARE(f.fmParams->MaxWeight(), 6);
    QCOMPARE(shownText(weight), QStringLiteral("6"));
    QCOMPARE(f.newTasks, 1);
    f.sceneUntouched = false;

    // The weight is already at the minimum for 5 bricks, so a step down must not move it.
    QTest::keyClick(weight, Qt::Key_Down);
    QCOMPARE(f.fmParams->MaxWeight(), 6);

    // Fewer bricks lower the minimum to 4 but leave the weight at 6; the next step down then
    // reaches 5, which was out of range before.
    typeInto(bricks, QStringLiteral("3"));
    QCOMPARE(weight->minimum(), 4);
    QCOMPARE(f.fmParams->MaxWeight(), 6);
    QTest::keyClick(weight, Qt::Key_Down);
    QCOMPARE(f.fmParams->MaxWeight(), 5);
}

// Text that is no number has no value of its own and follows the minimum both ways: 5 bricks make
// "ab" read 6, and back at 3 bricks it reads 4. A weight typed as a number would have stayed at 6.
void TestParams::weightTypedAsLettersReadsTheCurrentMinimum() {
    ParamsFixture f;
    openPanel(f);
    QTest::keyClick(f.fmParams->seBrickCount(), Qt::Key_Up);
    QTest::keyClick(f.fmParams->seBrickCount(), Qt::Key_Up);
    typeInto(f.fmParams->seMaxWeight(), QStringLiteral("ab"));
    QCOMPARE(f.fmParams->MaxWeight(), 6);

    QTest::keyClick(f.fmParams->seBrickCount(), Qt::Key_Down);
    QTest::keyClick(f.fmParams->seBrickCount(), Qt::Key_Down);
    QCOMPARE(f.fmParams->MaxWeight(), 4);
}

// The ranges here are 3 to 6 for bricks and, with the starting 3 bricks, 4 to 100 for the weight.
// Numbers outside are held to the nearer end; text that is no number reads as the minimum.
void TestParams::typedTextReadsWithinTheRange_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("reading");

    QTest::newRow("bricks above the range") << "bricks"
                                            << "9" << 6;
    QTest::newRow("bricks as letters") << "bricks"
                                       << "abc" << 3;
    QTest::newRow("bricks emptied") << "bricks"
                                    << "" << 3;
    QTest::newRow("bricks negative") << "bricks"
                                     << "-5" << 3;
    QTest::newRow("bricks with a sign") << "bricks"
                                        << "+5" << 5;
    QTest::newRow("bricks in range") << "bricks"
                                     << "4" << 4;
    // Too long for any integer type, yet still a number above the range, so it reads 6 and not the
    // 3 that unreadable text gives.
    QTest::newRow("bricks past any integer") << "bricks"
                                             << "99999999999999999999999" << 6;
    // A leading digit does not count by itself: "5a" as a whole is not a number, so it reads 3,
    // not 5.
    QTest::newRow("digits and letters") << "bricks"
                                        << "5a" << 3;
    QTest::newRow("weight above the range") << "weight"
                                            << "150" << 100;
    QTest::newRow("weight below the range") << "weight"
                                            << "2" << 4;
    QTest::newRow("weight as letters") << "weight"
                                       << "forty" << 4;
    QTest::newRow("weight in range") << "weight"
                                     << "57" << 57;
}

void TestParams::typedTextReadsWithinTheRange() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, reading);

    ParamsFixture f;
    openPanel(f);
    // The cast holds because the rows name "bricks" or "weight", both SpinEdit fields; "speed" or
    // "panel" would break it.
    auto* edit = static_cast<SpinEdit*>(widgetNamed(f, field));
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    typeInto(edit, typed);
    // While the field has focus the typed text stays as it is, even where the reading is already
    // held to the range.
    QCOMPARE(shownText(edit), typed);
    const int read = field == u"bricks" ? f.fmParams->BrickCount() : f.fmParams->MaxWeight();
    QCOMPARE(read, reading);

    // Leaving the field shows what it reads.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(!edit->hasFocus());
    QCOMPARE(shownText(edit), QString::number(reading));
}

void TestParams::changeMakesANewTaskOnlyWhileUntouched_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QTestEventList>("input");
    QTest::addColumn<bool>("untouched");
    QTest::addColumn<int>("newTasks");

    // The key events are recorded here and replayed on the row's widget by simulate(). Each list
    // changes the number at most once, so a count of 1 means one task for one change.
    QTestEventList stepUp;
    stepUp.addKeyClick(Qt::Key_Up);
    QTestEventList stepDown;
    stepDown.addKeyClick(Qt::Key_Down);
    QTestEventList typeFive;
    typeFive.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    typeFive.addKeyClicks(QStringLiteral("5"));
    QTestEventList retypeThree;
    retypeThree.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    retypeThree.addKeyClicks(QStringLiteral("3"));
    QTestEventList enter;
    enter.addKeyClick(Qt::Key_Return);

    QTest::newRow("bricks stepped, untouched") << "bricks" << stepUp << true << 1;
    QTest::newRow("bricks stepped, touched") << "bricks" << stepUp << false << 0;
    QTest::newRow("bricks typed, untouched") << "bricks" << typeFive << true << 1;
    QTest::newRow("bricks typed, touched") << "bricks" << typeFive << false << 0;
    QTest::newRow("weight stepped, untouched") << "weight" << stepDown << true << 1;
    QTest::newRow("weight stepped, touched") << "weight" << stepDown << false << 0;
    // These three rows have an untouched scene but no change of number: 3 is already the minimum,
    // 3 replaces 3, and Enter edits nothing. The key press alone must not ask for a task.
    QTest::newRow("stepped against the minimum") << "bricks" << stepDown << true << 0;
    QTest::newRow("same number typed again") << "bricks" << retypeThree << true << 0;
    QTest::newRow("Enter in a field") << "bricks" << enter << true << 0;
}

void TestParams::changeMakesANewTaskOnlyWhileUntouched() {
    QFETCH(QString, field);
    QFETCH(QTestEventList, input);
    QFETCH(bool, untouched);
    QFETCH(int, newTasks);

    ParamsFixture f;
    openPanel(f);
    // The panel asks the fixture through a function that reads this flag when called, so it may be
    // set after the panel is made.
    f.sceneUntouched = untouched;
    input.simulate(widgetNamed(f, field));
    QCOMPARE(f.newTasks, newTasks);
}

// The panel is 221 high and ends 5 above the button: 528 - 5 - 221 = 302, and for a button at 400
// it is 174. The left edge does not depend on the button's top.
void TestParams::panelStandsAboveTheButtonEachTimeItOpens_data() {
    QTest::addColumn<int>("buttonTop");
    QTest::addColumn<QPoint>("place");

    QTest::newRow("button where the game has it") << 528 << QPoint(210, 302);
    QTest::newRow("button moved up") << 400 << QPoint(210, 174);
}

void TestParams::panelStandsAboveTheButtonEachTimeItOpens() {
    QFETCH(int, buttonTop);
    QFETCH(QPoint, place);

    ParamsFixture f;
    f.btParams.setTop(buttonTop);
    openPanel(f);
    QCOMPARE(f.fmParams->pos(), place);
    QCOMPARE(f.fmParams->size(), QSize(237, 221));

    // Moved away and reopened, the panel must return to its place, so the position is worked out
    // at each showing and not just the first.
    f.fmParams->move(0, 0);
    f.fmParams->hide();
    f.fmParams->show();
    QCOMPARE(f.fmParams->pos(), place);
}

void TestParams::hidingThePanelReleasesTheButton_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("Esc in the brick count") << "bricks" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc in the weight") << "weight" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on the speed") << "speed" << int(Qt::Key_Escape) << true;
    QTest::newRow("Esc on the panel") << "panel" << int(Qt::Key_Escape) << true;
    QTest::newRow("another key") << "panel" << int(Qt::Key_Space) << false;
    // An empty target makes the test call hide() itself; the key of 0 is not used.
    QTest::newRow("hidden by the program") << "" << 0 << true;
}

void TestParams::hidingThePanelReleasesTheButton() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(bool, hidden);

    ParamsFixture f;
    openPanel(f);
    QVERIFY(f.btParams.isDown());
    if (target.isEmpty()) {
        f.fmParams->hide();
    } else {
        QWidget* widget = widgetNamed(f, target);
        widget->setFocus();
        QTest::keyClick(widget, static_cast<Qt::Key>(key));
    }
    // Panel and button must agree in both outcomes: the button is down exactly when the panel is
    // not hidden.
    QCOMPARE(f.fmParams->isHidden(), hidden);
    QCOMPARE(f.btParams.isDown(), !hidden);
}

// Qt also sends hide events to the children when their window is hidden, though they are not
// hidden themselves. The panel must not take that for its own closing, or the button would come up
// and the panel would be open with its button released.
void TestParams::hidingTheMainWindowKeepsThePanelOpen() {
    ParamsFixture f;
    openPanel(f);
    f.window.hide();
    QVERIFY(f.btParams.isDown());
    f.window.show();
    QVERIFY(f.fmParams->isVisible());
}

void TestParams::valuesSetBeforeTheFieldsAreMadeFollowTheFieldsRules_data() {
    QTest::addColumn<QList<int>>("sets"); // pairs: 0 bricks, 1 weight, 2 speed; the value
    QTest::addColumn<bool>("untouched");

    QTest::newRow("nothing") << QList<int>{} << true;
    // By the fields' rules 2 is held to 4, the least for 3 bricks, and 6 bricks then raise it to
    // 6.
    QTest::newRow("bricks raise the weight") << QList<int>{1, 2, 0, 6} << true;
    QTest::newRow("weight below the brick count's") << QList<int>{0, 5, 1, 3} << true;
    QTest::newRow("weight below the least before any brick change") << QList<int>{1, 4} << false;
    QTest::newRow("weight below the least") << QList<int>{1, -7} << true;
    QTest::newRow("out of every range") << QList<int>{0, 99, 1, 1000, 2, 9} << true;
    QTest::newRow("below every range") << QList<int>{0, -1, 1, 0, 2, -9} << false;
    QTest::newRow("the same again changes nothing") << QList<int>{0, 3, 1, 20, 2, 1} << true;
    // The weight of 7 is kept when the bricks go from 6 to 3, and 5 is then allowed because the
    // minimum has dropped to 4.
    QTest::newRow("bricks down leave the weight") << QList<int>{0, 6, 1, 7, 0, 3, 1, 5} << true;
}

// The panel's values before its fields are made (a game whose panel is never opened, a
// settings file read at the start) go by the same rules as the fields, and the fields are
// made holding them.
void TestParams::valuesSetBeforeTheFieldsAreMadeFollowTheFieldsRules() {
    QFETCH(QList<int>, sets);
    QFETCH(bool, untouched);

    // Both panels get the same calls in the same order; they differ in whether the fields exist by
    // then. The expected numbers are thus whatever the panel with fields gives.
    ParamsFixture kept;
    ParamsFixture fields;
    fields.fmParams->seBrickCount(); // made first
    for (ParamsFixture* f : {&kept, &fields}) {
        f->sceneUntouched = untouched;
        // Steps through the pairs; the bound on i + 1 makes an empty list do nothing.
        for (qsizetype i = 0; i + 1 < sets.size(); i += 2) {
            const int value = sets[i + 1];
            switch (sets[i]) {
            case 0:
                f->fmParams->setBrickCount(value);
                break;
            case 1:
                f->fmParams->setMaxWeight(value);
                break;
            default:
                f->fmParams->setSpeed(value);
            }
        }
    }

    // Must come before the calls to seBrickCount() and the like below, which make the fields. It
    // shows that neither the setters nor fixture construction made them.
    QCOMPARE(kept.fmParams->findChild<SpinEdit*>(), nullptr);
    QCOMPARE(kept.fmParams->BrickCount(), fields.fmParams->BrickCount());
    QCOMPARE(kept.fmParams->MaxWeight(), fields.fmParams->MaxWeight());
    QCOMPARE(kept.fmParams->speed(), fields.fmParams->speed());
    QCOMPARE(kept.newTasks, fields.newTasks);

    // Made now, the fields show the values kept and take the same range.
    QCOMPARE(kept.fmParams->seBrickCount()->value(), fields.fmParams->BrickCount());
    QCOMPARE(shownText(kept.fmParams->seMaxWeight()), shownText(fields.fmParams->seMaxWeight()));
    QCOMPARE(kept.fmParams->seMaxWeight()->minimum(), fields.fmParams->seMaxWeight()->minimum());
    QCOMPARE(kept.fmParams->tbSpeed()->value(), fields.fmParams->tbSpeed()->value());
    // The counts were equal before the fields were made, so equality here means that making them
    // asked for no task.
    QCOMPARE(kept.newTasks, fields.newTasks);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestParams)
#include "tst_params.moc"

#include "ScriptFixture.h"
#include "controls/Artwork.h"

#include <QTest>
#include <QToolButton>
#include <memory>

using model::TCommand;

namespace {

const TCommand down{model::cmdDown, 0};
const TCommand up{model::cmdUp, 0};
const TCommand grab{model::cmdGrab, 0};

// The body starts at index 2, and n body lines make n + 3 in all.
QStringList skeletonWith(const QStringList& body) {
    return QStringList{QStringLiteral("Програма:"), QStringLiteral("початок")} + body +
           QStringList{QStringLiteral("кінець")};
}

} // namespace

class TestScriptStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void insertionGoesAfterTheSelectedLine_data();
    void insertionGoesAfterTheSelectedLine();
    void insertionsInARowKeepTheirOrder();
    void insertionWithNoLineSelectedOpensTheBody();
    void entryTextShowsTheStepOfAMove_data();
    void entryTextShowsTheStepOfAMove();

    void deletionSelectsTheLineThatTookItsPlace_data();
    void deletionSelectsTheLineThatTookItsPlace();
    void deletingTheOnlyBodyLineGivesTheSkeleton();
    void deletionWithNoLineSelectedChangesNothing();

    void everyEditClearsTheVerdict_data();
    void everyEditClearsTheVerdict();

    void resetKeepsTheStepBytesOfTheFixedLines();
    void brokenEntriesFromAFileDoNotCrash();

private:
    std::unique_ptr<controls::Artwork> artwork_;
};

// QtTest runs this once before the other tests, so the artwork is shared and outlives each
// fixture.
void TestScriptStore::initTestCase() {
    artwork_ = std::make_unique<controls::Artwork>(1.0);
}

// With one body line the script has indices 0 to 3. The new line goes to selected + 1, held
// between 2 and the index of the last line: 0 gives 2, and 3 gives 3 rather than 4, so the fixed
// lines stay around the body.
void TestScriptStore::insertionGoesAfterTheSelectedLine_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("lines");
    const QStringList upFirst =
        skeletonWith({QStringLiteral("Підняти"), QStringLiteral("Опустити")});
    const QStringList upLast =
        skeletonWith({QStringLiteral("Опустити"), QStringLiteral("Підняти")});
    QTest::newRow("header") << 0 << 2 << upFirst;
    QTest::newRow("початок") << 1 << 2 << upFirst;
    QTest::newRow("body line") << 2 << 3 << upLast;
    QTest::newRow("кінець") << 3 << 3 << upLast;
}

void TestScriptStore::insertionGoesAfterTheSelectedLine() {
    QFETCH(int, selected);
    QFETCH(int, place);
    QFETCH(QStringList, lines);
    ScriptFixture f(*artwork_);
    f.record({down});
    f.window->ShowLine(selected);

    f.store().InsertEntry(model::cmdUp, 0);

    QCOMPARE(f.lines(), lines);
    QCOMPARE(f.list().count(), f.store().count());
    QCOMPARE(f.list().itemIndex(), place);
}

void TestScriptStore::insertionsInARowKeepTheirOrder() {
    ScriptFixture f(*artwork_);
    f.store().InsertEntry(model::cmdDown, 0);
    f.store().InsertEntry(model::cmdRight, 3);
    f.store().InsertEntry(model::cmdGrab, 0);

    QCOMPARE(f.lines(), skeletonWith({QStringLiteral("Опустити"), QStringLiteral("Вправо на 3"),
                                      QStringLiteral("Захопити")}));
    QCOMPARE(f.list().count(), 6);
    QCOMPARE(f.list().itemIndex(), 4);
}

// With no selection the index is -1, and the new line still goes to 2, ahead of the existing body.
void TestScriptStore::insertionWithNoLineSelectedOpensTheBody() {
    ScriptFixture f(*artwork_);
    f.record({down});
    f.store().RebuildList();
    QCOMPARE(f.list().itemIndex(), -1);

    f.store().InsertEntry(model::cmdUp, 0);

    QCOMPARE(f.lines(), skeletonWith({QStringLiteral("Підняти"), QStringLiteral("Опустити")}));
    QCOMPARE(f.list().itemIndex(), 2);
}

// The step belongs to the text of the moves; release carries a 5 here that must not show.
void TestScriptStore::entryTextShowsTheStepOfAMove_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("right 3") << int{model::cmdRight} << 3 << QStringLiteral("Вправо на 3");
    QTest::newRow("left 14") << int{model::cmdLeft} << 14 << QStringLiteral("Вліво на 14");
    QTest::newRow("release ignores the step")
        << int{model::cmdRelease} << 5 << QStringLiteral("Відпустити");
}

void TestScriptStore::entryTextShowsTheStepOfAMove() {
    QFETCH(int, code);
    QFETCH(int, step);
    QFETCH(QString, text);
    ScriptFixture f(*artwork_);
    f.store().InsertEntry(static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(step));
    QCOMPARE(f.store().EntryText(2), text);
}

// Six lines, with the body at 2 to 4. Deleting 2 or 3 leaves the selection at the same index,
// where the next body line has moved up. Deleting 4 would leave it on the closing line, so it
// steps back to 3, the last body line.
void TestScriptStore::deletionSelectsTheLineThatTookItsPlace_data() {
    QTest::addColumn<int>("deleted");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("first body line")
        << 2 << 2 << skeletonWith({QStringLiteral("Підняти"), QStringLiteral("Захопити")});
    QTest::newRow("middle body line")
        << 3 << 3 << skeletonWith({QStringLiteral("Опустити"), QStringLiteral("Захопити")});
    QTest::newRow("line before кінець")
        << 4 << 3 << skeletonWith({QStringLiteral("Опустити"), QStringLiteral("Підняти")});
}

void TestScriptStore::deletionSelectsTheLineThatTookItsPlace() {
    QFETCH(int, deleted);
    QFETCH(int, selected);
    QFETCH(QStringList, lines);
    ScriptFixture f(*artwork_);
    f.record({down, up, grab});
    f.window->ShowLine(deleted);

    f.store().DeleteEntry();

    QCOMPARE(f.lines(), lines);
    QCOMPARE(f.list().count(), 5);
    QCOMPARE(f.list().itemIndex(), selected);
}

void TestScriptStore::deletingTheOnlyBodyLineGivesTheSkeleton() {
    ScriptFixture f(*artwork_);
    f.record({down});
    QVERIFY(!f.store().ScriptIsEmpty());

    f.store().DeleteEntry();

    QCOMPARE(f.lines(), skeletonWith({}));
    QVERIFY(f.store().ScriptIsEmpty());
    QVERIFY(f.store().ScriptIsEmpty());
    QCOMPARE(f.list().itemIndex(), 1);
}

void TestScriptStore::deletionWithNoLineSelectedChangesNothing() {
    ScriptFixture f(*artwork_);
    f.record({down});
    f.store().RebuildList();
    // Set after RebuildList(), which clears the flag too; set earlier, it would be false whatever
    // DeleteEntry() does.
    f.state.ProgramFinished = true;

    f.store().DeleteEntry();

    QCOMPARE(f.lines(), skeletonWith({QStringLiteral("Опустити")}));
    QCOMPARE(f.list().count(), 4);
    // The change handler still runs.
    QVERIFY(!f.state.ProgramFinished);
}

void TestScriptStore::everyEditClearsTheVerdict_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("ready");
    QTest::newRow("insert") << QStringLiteral("insert") << true;
    QTest::newRow("delete one of two") << QStringLiteral("delete") << true;
    QTest::newRow("reset") << QStringLiteral("reset") << false;
    QTest::newRow("rebuild") << QStringLiteral("rebuild") << true;
}

void TestScriptStore::everyEditClearsTheVerdict() {
    QFETCH(QString, edit);
    QFETCH(bool, ready);
    ScriptFixture f(*artwork_);
    f.record({down, up});
    // Set after record(), whose insertions would clear both flags.
    f.state.ProgramFinished = true;
    f.state.ProgramFaulted = true;

    if (edit == QLatin1String("insert")) {
        f.store().InsertEntry(model::cmdGrab, 0);
    } else if (edit == QLatin1String("delete")) {
        f.store().DeleteEntry();
    } else if (edit == QLatin1String("reset")) {
        f.store().ResetScript();
    } else {
        f.store().RebuildList();
    }

    QVERIFY(!f.state.ProgramFinished);
    QVERIFY(!f.state.ProgramFaulted);
    QCOMPARE(!f.store().ScriptIsEmpty(), ready);
    // record() emptied the log, so this counts the edit's own signal: one, with the line count
    // already final, for example 4 after the deletion.
    QCOMPARE(f.calls.count(QStringLiteral("scriptChanged at %1 lines").arg(f.store().count())), 1);
}

// A reset rewrites codes but not step bytes. The third entry, a move by 3, becomes the closing
// line and keeps its 3, while the former closing line with its 9 is dropped.
void TestScriptStore::resetKeepsTheStepBytesOfTheFixedLines() {
    ScriptFixture f(*artwork_);
    f.store().openProgram(
        {{model::cmdHeader, 7}, {model::cmdBegin, 8}, {model::cmdRight, 3}, {model::cmdEnd, 9}});

    f.store().ResetScript();

    const std::vector<TCommand> skeleton{
        {model::cmdHeader, 7}, {model::cmdBegin, 8}, {model::cmdEnd, 3}};
    QCOMPARE(f.store().entries(), skeleton);
    QCOMPARE(f.lines(), skeletonWith({}));
    QCOMPARE(f.list().itemIndex(), 1);
}

// A file may hold anything the reader lets through; the store shows it without crashing.
void TestScriptStore::brokenEntriesFromAFileDoNotCrash() {
    ScriptFixture f(*artwork_);
    f.showScript(true);

    // No skeleton is put in for an empty program, so the list has no line to select and deletion
    // is off.
    f.store().openProgram({});
    QCOMPARE(f.list().count(), 0);
    QCOMPARE(f.list().itemIndex(), -1);
    QVERIFY(!f.window->btDelete->isEnabled());

    // Code 200 has no text and reads as an empty line; 255 is the largest step a byte holds.
    f.store().openProgram({{200, 1}, {model::cmdLeft, 255}});
    QCOMPARE(f.store().EntryText(0), QString());
    QCOMPARE(f.store().EntryText(1), QStringLiteral("Вліво на 255"));
    QVERIFY(!f.window->lbScript->grab().isNull());

    f.store().ResetScript();
    QCOMPARE(f.lines(), skeletonWith({}));
}

QTEST_MAIN(TestScriptStore)
#include "tst_scriptstore.moc"

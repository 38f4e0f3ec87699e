/*
 * Checks which commands refusalOf turns down in a given crane situation, and that each harbour
 * column is of exactly one kind. The situations are plain values built by hand, so a row states
 * the hook, the load and the pile directly instead of driving a world there. The first table pairs
 * accepted and refused cases for each crane command, and the second holds codes that are accepted
 * regardless.
 */
#include "model/Columns.h"
#include "model/Commands.h"
#include "rules/Refusal.h"

#include <QTest>

using model::CraneSituation;
using rules::Refusal;

Q_DECLARE_METATYPE(Refusal)

class TestRefusals : public QObject {
    Q_OBJECT

private slots:
    void eachCommandIsRefusedOnlyWhenTheCraneCannot_data();
    void eachCommandIsRefusedOnlyWhenTheCraneCannot();
    void fixedLinesAndUnknownCodesAreNeverRefused_data();
    void fixedLinesAndUnknownCodesAreNeverRefused();
    void columnKindsCoverTheHarbourOnce();
};

void TestRefusals::eachCommandIsRefusedOnlyWhenTheCraneCannot_data() {
    QTest::addColumn<int>("cranePos");
    QTest::addColumn<bool>("hookLowered");
    QTest::addColumn<bool>("carrying");
    QTest::addColumn<int>("cratesUnder");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arg");
    QTest::addColumn<Refusal>("refusal");

    using enum model::CommandCode;
    // Spreads the situation over four table columns. The order must match the addColumn calls, and
    // the test body puts the struct together again in that same order.
    const auto row = [](const char* name, CraneSituation c, int code, int arg, Refusal r) {
        QTest::newRow(name) << c.CranePos << c.HookLowered << c.Carrying << c.CratesUnderCrane
                            << code << arg << r;
    };
    // The fields are column, hook lowered, crate carried, crates under the crane.
    const CraneSituation raised{1, false, false, 3};
    const CraneSituation lowered{1, true, false, 3};
    const CraneSituation loweredOverNothing{5, true, false, 0};
    const CraneSituation loweredCarrying{5, true, true, 0};
    const CraneSituation raisedCarrying{4, false, true, 0};

    row("down with the hook up", raised, cmdDown, 0, Refusal::None);
    row("down with the hook down", lowered, cmdDown, 0, Refusal::Lower);
    row("up with the hook down", lowered, cmdUp, 0, Refusal::None);
    row("up with the hook up", raised, cmdUp, 0, Refusal::Raise);

    row("grab a crate below", lowered, cmdGrab, 0, Refusal::None);
    // A grab needs a lowered hook, a crate below and nothing carried. Each of the three refused
    // rows breaks one of these and meets the other two.
    row("grab in the air", raised, cmdGrab, 0, Refusal::Grab);
    row("grab from an empty column", loweredOverNothing, cmdGrab, 0, Refusal::Grab);
    row("grab while carrying", CraneSituation{1, true, true, 2}, cmdGrab, 0, Refusal::Grab);

    row("release a carried crate below", loweredCarrying, cmdRelease, 0, Refusal::None);
    // A release asks only for a carried crate, not for a lowered hook, so one can be let go from
    // above the water of column 4.
    row("release a carried crate in the air", raisedCarrying, cmdRelease, 0, Refusal::None);
    row("release with nothing carried", lowered, cmdRelease, 0, Refusal::Release);

    // The target must lie within 1..14: 1 + 13 = 14 is accepted, 1 + 14 = 15 is refused.
    row("right within the gantry", raised, cmdRight, 13, Refusal::None);
    row("right past the last column", raised, cmdRight, 14, Refusal::Move);
    row("right with the hook down", lowered, cmdRight, 1, Refusal::Move);
    row("right from the last column", CraneSituation{14, false, false, 0}, cmdRight, 1,
        Refusal::Move);
    row("left to the first column", CraneSituation{14, false, false, 0}, cmdLeft, 13,
        Refusal::None);
    row("left past the first column", raisedCarrying, cmdLeft, 4, Refusal::Move);
    // The target 5 - 1 = 4 exists, so here the lowered hook is what refuses the move.
    row("left with the hook down", loweredCarrying, cmdLeft, 1, Refusal::Move);
    row("left from the first column", raised, cmdLeft, 1, Refusal::Move);
}

void TestRefusals::eachCommandIsRefusedOnlyWhenTheCraneCannot() {
    QFETCH(int, cranePos);
    QFETCH(bool, hookLowered);
    QFETCH(bool, carrying);
    QFETCH(int, cratesUnder);
    QFETCH(int, code);
    QFETCH(int, arg);
    QFETCH(Refusal, refusal);
    QCOMPARE(rules::refusalOf({cranePos, hookLowered, carrying, cratesUnder}, code, arg), refusal);
}

void TestRefusals::fixedLinesAndUnknownCodesAreNeverRefused_data() {
    QTest::addColumn<int>("code");
    QTest::newRow("header") << int{model::cmdHeader};
    QTest::newRow("begin") << int{model::cmdBegin};
    QTest::newRow("end") << int{model::cmdEnd};
    QTest::newRow("unknown") << 9;
}

void TestRefusals::fixedLinesAndUnknownCodesAreNeverRefused() {
    QFETCH(int, code);
    // Whatever the crane's situation, even one in which every crane command is refused.
    const CraneSituation stuck{14, true, false, 0};
    // As a move right this would aim at 14 + 5 = 19 with the hook down, so None can come only from
    // the code itself.
    QCOMPARE(rules::refusalOf(stuck, code, 5), Refusal::None);
}

void TestRefusals::columnKindsCoverTheHarbourOnce() {
    QString kinds;
    for (int p = 1; p <= model::kColumnCount; ++p) {
        // The sum is 1 when exactly one kind claims the column; a gap gives 0 and an overlap 2 or
        // more. That is also why `~` below can stand for the sea without asking isSea.
        const int count = int{model::isQuay(p)} + int{model::isHold(p)} + int{model::isFunnel(p)} +
                          int{model::isSea(p)};
        QCOMPARE(count, 1);
        kinds += model::isQuay(p)     ? u'Q'
                 : model::isHold(p)   ? u'H'
                 : model::isFunnel(p) ? u'F'
                                      : u'~';
    }
    QCOMPARE(kinds, QStringLiteral("QQQ~HHHFHHH~~~"));
}

QTEST_APPLESS_MAIN(TestRefusals)
#include "tst_refusals.moc"

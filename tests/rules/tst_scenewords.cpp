/*
 * Compares the Ukrainian sentences that tell the scene in words with the world they are drawn
 * from. Each table row holds a Play, a function that drives the crane on a freshly dealt world,
 * and the text expected afterwards. The crane and quay texts need the world alone, a change is
 * told from a copy taken before the play and the world after it, and the whole scene also needs
 * the GameState to know whether the ship is in port.
 */
#include "model/GameState.h"
#include "model/World.h"
#include "rules/SceneWords.h"

#include <QTest>
#include <functional>

using model::World;

namespace {

// The task every row starts from: 2 and 5 on the first pile, nothing on the second, 3 on the
// third (5 against 2 and 3); the crane over column 1 with its hook up.
World dealt() {
    World world;
    // Piles are listed from the bottom up, so the first grab at column 1 takes 5 and the next
    // takes 2.
    world.PlaceTask({{std::vector<std::int32_t>{2, 5}, {}, {3}}});
    return world;
}

// Carries the top crate under the crane to column `to`, and lowers the hook there.
void carry(World& world, int to) {
    // The crate is taken from wherever the crane stands, so callers first move back to the pile
    // they want. It still hangs on the lowered hook at the end, and the caller decides whether to
    // put it down, lose it or raise it.
    world.LowerHook();
    world.GrabBrick();
    world.RaiseHook();
    world.MoveCrane(to - world.CranePos());
    world.LowerHook();
}

using Play = std::function<void(World&)>;

} // namespace

Q_DECLARE_METATYPE(Play)

class TestSceneWords : public QObject {
    Q_OBJECT

private slots:
    void theCraneIsToldFromTheWorld_data();
    void theCraneIsToldFromTheWorld();
    void theQuayIsToldPileByPile();
    void aChangeTellsWhatChanged_data();
    void aChangeTellsWhatChanged();
    void theWholeScene_data();
    void theWholeScene();
};

void TestSceneWords::theCraneIsToldFromTheWorld_data() {
    QTest::addColumn<Play>("play");
    QTest::addColumn<QString>("said");
    QTest::newRow("at the start") << Play([](World&) {})
                                  << "Кран над стовпцем 1, причал: вантажі 2, 5. Гак піднято.";
    QTest::newRow("over an empty pile, lowered") << Play([](World& w) {
        w.MoveCrane(1);
        w.LowerHook();
    }) << "Кран над стовпцем 2, причал: порожньо. Гак опущено.";
    // The grabbed crate is told with the hook and no longer with the pile, which leaves one crate
    // and so the singular word.
    QTest::newRow("a crate grabbed") << Play([](World& w) {
        w.LowerHook();
        w.GrabBrick();
    }) << "Кран над стовпцем 1, причал: вантаж 2. Гак опущено, несе вантаж 5.";
    QTest::newRow("carried over the water") << Play([](World& w) {
        carry(w, 4);
        w.RaiseHook();
    }) << "Кран над стовпцем 4, вода. Гак піднято, несе вантаж 5.";
    QTest::newRow("put down in the left hold") << Play([](World& w) {
        carry(w, 6);
        w.putDownCarried();
    }) << "Кран над стовпцем 6, лівий трюм: вантаж 5. Гак опущено.";
    // The funnel, like the water, is named without a pile: 1 + 7 = 8 holds no crates to tell.
    QTest::newRow("over the funnel") << Play([](World& w) { w.MoveCrane(7); })
                                     << "Кран над стовпцем 8, труба корабля. Гак піднято.";
    QTest::newRow("over the right hold, the last column")
        << Play([](World& w) { w.MoveCrane(10); })
        << "Кран над стовпцем 11, правий трюм: порожньо. Гак піднято.";
    QTest::newRow("over the far water")
        << Play([](World& w) { w.MoveCrane(13); }) << "Кран над стовпцем 14, вода. Гак піднято.";
}

void TestSceneWords::theCraneIsToldFromTheWorld() {
    QFETCH(Play, play);
    QFETCH(QString, said);
    World world = dealt();
    play(world);
    QCOMPARE(rules::words::crane(world), said);
}

void TestSceneWords::theQuayIsToldPileByPile() {
    QCOMPARE(rules::words::quay(dealt()),
             QStringLiteral("На причалі, знизу вгору. Стовпець 1: 2, 5. Стовпець 2: порожньо. "
                            "Стовпець 3: 3."));
    // A world that was given no task still has its three piles told, each as empty.
    World empty;
    QCOMPARE(rules::words::quay(empty),
             QStringLiteral("На причалі, знизу вгору. Стовпець 1: порожньо. Стовпець 2: "
                            "порожньо. Стовпець 3: порожньо."));
}

void TestSceneWords::aChangeTellsWhatChanged_data() {
    QTest::addColumn<Play>("before");
    QTest::addColumn<Play>("play");
    QTest::addColumn<QString>("said");
    const Play nothing = [](World&) {};
    QTest::newRow("a move: the crane alone")
        << nothing << Play([](World& w) { w.MoveCrane(1); })
        << "Кран над стовпцем 2, причал: порожньо. Гак піднято.";
    // The 5 goes into column 9, so the right hold weighs 5. Both weights are told although one
    // hold changed.
    QTest::newRow("a crate into a hold: the holds' weights")
        << nothing << Play([](World& w) {
               carry(w, 9);
               w.putDownCarried();
               w.Rebalance();
           })
        << "Кран над стовпцем 9, правий трюм: вантаж 5. Гак опущено. Лівий трюм важить 0, "
           "правий трюм важить 5.";
    // No hold gained or lost a crate, so the loss is told without the weights.
    QTest::newRow("a crate lost at sea") << nothing << Play([](World& w) {
        carry(w, 4);
        w.loseCarried();
    }) << "Кран над стовпцем 4, вода. Гак опущено. Вантаж 5 упав у воду.";
    QTest::newRow("the last crate aboard, the holds even: they are said to be")
        << Play([](World& w) {
               // Column 5 gets the 5, then 5 - 4 = 1 brings the crane back for the 2, which goes
               // to column 9, and 9 - 6 = 3 leaves it over the last crate. The play adds that 3 to
               // the right hold: 2 + 3 = 5 against 5.
               carry(w, 5);
               w.putDownCarried();
               w.RaiseHook();
               w.MoveCrane(-4);
               carry(w, 9);
               w.putDownCarried();
               w.RaiseHook();
               w.MoveCrane(-6);
           })
        << Play([](World& w) {
               carry(w, 10);
               w.putDownCarried();
           })
        << "Кран над стовпцем 10, правий трюм: вантаж 3. Гак опущено. Лівий трюм важить 5, "
           "правий трюм важить 5. Усі вантажі на борту, трюми рівні.";
    // The hook stays lowered over column 7 after the put-down, so the play needs nothing but the
    // grab.
    QTest::newRow("a crate taken out of a hold")
        << Play([](World& w) {
               carry(w, 7);
               w.putDownCarried();
           })
        << Play([](World& w) { w.GrabBrick(); })
        << "Кран над стовпцем 7, лівий трюм: порожньо. Гак опущено, несе вантаж 5. Лівий трюм "
           "важить 0, правий трюм важить 0.";
}

void TestSceneWords::aChangeTellsWhatChanged() {
    QFETCH(Play, before);
    QFETCH(Play, play);
    QFETCH(QString, said);
    World world = dealt();
    before(world);
    // Has to be a copy taken between the two plays: what `before` did counts as already told, and
    // `play` must not alter it.
    const World told = world;
    play(world);
    QCOMPARE(rules::words::change(told, world), said);
}

void TestSceneWords::theWholeScene_data() {
    QTest::addColumn<Play>("play");
    QTest::addColumn<bool>("inPort");
    QTest::addColumn<QString>("said");
    // Shared by the rows that have emptied the quay; the space at the end joins it to the next
    // sentence.
    const QString quay = QStringLiteral("На причалі, знизу вгору. Стовпець 1: порожньо. "
                                        "Стовпець 2: порожньо. Стовпець 3: порожньо. ");
    const Play allAboard = [](World& w) {
        // Crates 5 and 2 go to column 6 and 3 to column 11, so the left hold weighs 7 against 3.
        // The moves back are 6 - 5 = 1 and 6 - 3 = 3. Rebalance comes last, when the full load is
        // in place.
        carry(w, 6);
        w.putDownCarried();
        w.RaiseHook();
        w.MoveCrane(-5);
        carry(w, 6);
        w.putDownCarried();
        w.RaiseHook();
        w.MoveCrane(-3);
        carry(w, 11);
        w.putDownCarried();
        w.RaiseHook();
        w.Rebalance();
    };
    QTest::newRow("at the start")
        << Play([](World&) {}) << true
        << "Кран над стовпцем 1, причал: вантажі 2, 5. Гак піднято. На причалі, знизу вгору. "
           "Стовпець 1: 2, 5. Стовпець 2: порожньо. Стовпець 3: 3. Лівий трюм порожній. "
           "Правий трюм порожній. Корабель стоїть рівно.";
    QTest::newRow("all aboard, heeled left")
        << allAboard << true
        << "Кран над стовпцем 11, правий трюм: вантаж 3. Гак піднято. " + quay +
               "Лівий трюм важить 7. Стовпець 6: 5, 2. Правий трюм важить 3. Стовпець 11: 3. "
               "Корабель нахилився ліворуч.";
    QTest::newRow("capsized, a crate at sea")
        << Play([allAboard](World& w) {
               allAboard(w);
               w.MoveCrane(-5);
               w.LowerHook();
               w.GrabBrick();
               w.RaiseHook();
               w.MoveCrane(-2);
               w.loseCarried();
               w.Capsize();
           })
        << false
        << "Кран над стовпцем 4, вода. Гак піднято. " + quay +
               "Лівий трюм важить 5. Стовпець 6: 5. Правий трюм важить 3. Стовпець 11: 3. "
               "Корабель перекинувся. У воді вантаж 2.";
    // The same first crate, but the 2 goes to column 9 and the 3 to column 10, so it is 5 against
    // 2 + 3 = 5.
    const Play balanced = [](World& w) {
        carry(w, 6);
        w.putDownCarried();
        w.RaiseHook();
        w.MoveCrane(-5);
        carry(w, 9);
        w.putDownCarried();
        w.RaiseHook();
        w.MoveCrane(-6);
        carry(w, 10);
        w.putDownCarried();
        w.RaiseHook();
        w.Rebalance();
    };
    const QString loaded = "Кран над стовпцем 10, правий трюм: вантаж 3. Гак піднято. " + quay +
                           "Лівий трюм важить 5. Стовпець 6: 5. Правий трюм важить 5. "
                           "Стовпець 9: 2. Стовпець 10: 3. ";
    QTest::newRow("balanced in port") << balanced << true
                                      << loaded + "Корабель стоїть рівно. Усі вантажі на "
                                                  "борту, трюми рівні.";
    // The same play as the row before; `inPort` alone replaces the words on the even ship and its
    // load with the departure.
    QTest::newRow("sailed") << balanced << false << loaded + "Корабель вирушив з порту.";
}

void TestSceneWords::theWholeScene() {
    QFETCH(Play, play);
    QFETCH(bool, inPort);
    QFETCH(QString, said);
    World world = dealt();
    play(world);
    model::GameState state;
    state.InPort = inPort;
    QCOMPARE(rules::words::whole(world, state), said);
}

QTEST_GUILESS_MAIN(TestSceneWords)
#include "tst_scenewords.moc"

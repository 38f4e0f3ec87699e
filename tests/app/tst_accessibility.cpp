#include "model/Commands.h"
#include "platform/AccessibilityNotice.h"
#include "script/ScriptList.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>
#include <QToolButton>
#include <functional>

using model::cmdDown;
using model::cmdRight;

namespace {

// Every interface below `root`, depth first.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        QVERIFY(child != nullptr);
        QCOMPARE(root->indexOfChild(child), i);
        QCOMPARE(child->parent(), root);
        visit(child);
        walk(child, visit);
    }
}

QAccessibleInterface* find(QWidget& window, const QString& name, QAccessible::Role role) {
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface* item) {
        if (found == nullptr && item->text(QAccessible::Name) == name && item->role() == role) {
            found = item;
        }
    });
    return found;
}

void press(QAccessibleInterface* item) {
    QVERIFY(item->actionInterface() != nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

// What assistive technology was told while a test listened.
struct Notice {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
std::vector<Notice> notices;

void record(QAccessibleEvent& event) {
    QAccessibleInterface* item = event.accessibleInterface();
    notices.push_back({event.type(), item != nullptr ? item->role() : QAccessible::NoRole,
                       item != nullptr ? item->text(QAccessible::Name) : QString()});
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlIsNamedAndDescribed_data();
    void everyControlIsNamedAndDescribed();
    void sceneryStaysOutOfTheTree();
    void namesFollowTheCaptions();
    void pressingActsAsTheClick();
    void disabledButtonsSayAndDoNothing();
    void theBalloonIsAnnounced();
    void theBalloonShowsWithItsNewText();
    void aVoyageStartedDuringARunIsAnnouncedOnce();
    void theProgramLinesAreListed();
};

void TestAccessibility::init() {
    notices.clear();
    platform::setAccessibilityListener(record);
}

void TestAccessibility::cleanup() {
    platform::setAccessibilityListener({});
}

void TestAccessibility::everyControlIsNamedAndDescribed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("inParams");
    const auto row = [](const char* name, QAccessible::Role role, const QString& description,
                        bool inParams = false) {
        QTest::newRow(name) << QString::fromUtf8(name) << role << description << inParams;
    };
    const auto button = QAccessible::Button;
    row("Записувати програму", button, {});
    row("Виконати програму", button, {});
    row("Опустити", button, {});
    row("Підняти", button, {});
    row("Захопити", button, {});
    row("Відпустити", button, {});
    row("Вправо на 1", button, {});
    row("Вліво на 1", button, {}); // the caption's leading blanks are not read out
    row("Більше кроків вправо", button, {});
    row("Менше кроків вправо", button, {});
    row("Більше кроків вліво", button, {});
    row("Менше кроків вліво", button, {});
    row("Почати з початку", button, {});
    row("Параметри . . .", button, {});
    row("Рушати", button, {});
    row("Нова задача", button, {});
    row("Закрити", button, QStringLiteral("Закриває гру"));
    row("Зітри команду", button, QStringLiteral("Стирає вибраний рядок програми"));
    row("Пиши нову програму", button, {});
    row("Сховати програму", button, {});
    row("Рядки програми", QAccessible::List, {});
    // The parameters panel's fields are there once it has been opened.
    row("Кількість вантажів", QAccessible::SpinBox, {}, true);
    row("Максимальна сумарна вага вантажів", QAccessible::SpinBox, {}, true);
    row("Швидкість", QAccessible::Slider, {}, true);
}

void TestAccessibility::everyControlIsNamedAndDescribed() {
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);
    QFETCH(bool, inParams);
    TestProgram t;
    if (inParams) {
        t.click(t->fmMain.scene.btParams);
    }
    QAccessibleInterface* item = find(t->fmMain, name, role);
    QVERIFY2(item != nullptr, qPrintable(name));
    const QString said = item->text(QAccessible::Description);
    if (description.isEmpty()) {
        QVERIFY2(said.size() > 5 && said != name, qPrintable(said));
    } else {
        QCOMPARE(said, description);
    }
}

void TestAccessibility::sceneryStaysOutOfTheTree() {
    TestProgram t;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&t->fmMain);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), t->fmMain.windowTitle());
    int buttons = 0;
    walk(window, [&](QAccessibleInterface* item) {
        QVERIFY(item->role() != QAccessible::NoRole);
        if (item->role() == QAccessible::Button) {
            QVERIFY2(!item->text(QAccessible::Name).isEmpty(), "a button without a name");
            ++buttons;
        }
    });
    // 14 buttons of the panel, the bollard, the ring, the close button, the script's five
    // and the parameters' spin arrows are not buttons of their own.
    QCOMPARE(buttons, 22);
}

void TestAccessibility::namesFollowTheCaptions() {
    TestProgram t;
    auto& scene = t->fmMain.scene;
    t.click(scene.btIncRStep);
    t.click(scene.btIncRStep);
    QCOMPARE(scene.btCmdRight.accessibleInterface()->text(QAccessible::Name),
             QStringLiteral("Вправо на 3"));
    const bool told = std::any_of(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::NameChanged && n.name == QStringLiteral("Вправо на 3");
    });
    QVERIFY(told);

    t.click(scene.btMode);
    QCOMPARE(scene.btMode.accessibleInterface()->text(QAccessible::Name),
             QStringLiteral("Припинити записувати"));
}

void TestAccessibility::pressingActsAsTheClick() {
    TestProgram t;
    auto& scene = t->fmMain.scene;
    press(scene.btIncRStep.accessibleInterface());
    QCOMPARE(t->rules.rightStep(), 2);
    press(scene.btCmdRight.accessibleInterface());
    QCOMPARE(t->world.CranePos(), 3);

    // The ring is pressed where the ring is drawn, not at a transparent corner: the new task
    // brings the crane home.
    press(scene.ImgRing.accessibleInterface());
    QCOMPARE(t->world.CranePos(), 1);

    // The program's lines: pressing one selects it as a click does.
    t.click(scene.btMode);
    t.dismissEvery(0);
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(t->fmScript->lbScript);
    press(lines->child(0));
    QCOMPARE(t->fmScript->lbScript->itemIndex(), 0);
}

void TestAccessibility::disabledButtonsSayAndDoNothing() {
    TestProgram t;
    auto& scene = t->fmMain.scene;
    scene.btCmdDown.setEnabled(false);
    QAccessibleInterface* lower = scene.btCmdDown.accessibleInterface();
    QVERIFY(lower->state().disabled);
    press(lower);
    QVERIFY(!t->world.HookLowered());

    QAccessibleInterface* params = scene.btParams.accessibleInterface();
    QVERIFY(params->state().checkable);
    QVERIFY(!params->state().checked);
    t.click(scene.btParams);
    QVERIFY(params->state().checked);
    const bool told = std::any_of(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::StateChanged && n.name == QStringLiteral("Опустити");
    });
    QVERIFY(told);
}

void TestAccessibility::theBalloonIsAnnounced() {
    TestProgram t;
    t->balloon.ShowBalloon(QStringLiteral("Помилка! \rКран далі не може їхати!"), false);
    const auto alert = std::find_if(notices.begin(), notices.end(),
                                    [](const Notice& n) { return n.type == QAccessible::Alert; });
    QVERIFY(alert != notices.end());
    QCOMPARE(alert->role, QAccessible::AlertMessage);
    QCOMPARE(alert->name, QStringLiteral("Помилка! \nКран далі не може їхати!"));
    QVERIFY(!t->fmMain.scene.LblMessage.accessibleInterface()->state().invisible);

    t->balloon.HideBalloon();
    QVERIFY(t->fmMain.scene.LblMessage.accessibleInterface()->state().invisible);
}

// The bollard pulled during a run, once every crate is aboard: the ship sails then, and its
// message is told once; the run's own end judges nothing more.
void TestAccessibility::aVoyageStartedDuringARunIsAnnouncedOnce() {
    using namespace model; // NOLINT(google-build-using-namespace)
    TestProgram t;
    auto& scene = t->fmMain.scene;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    // Both crates aboard, then the crane travels on while the pupil pulls the bollard.
    setProgram(t, carryLines(1, 5) + carryLines(1, 10) + QList<TCommand>{{cmdRight, 9}});
    bool pulled = false;
    platform::PeriodicTimer pupil(t.clock, 20, [&] {
        if (!pulled && t->state.Running && t->world.AllLoaded() && !t->world.HookLowered()) {
            pulled = true;
            t.holdLater(0, TestProgram::hotSpot(scene.ImgSnubber), 80);
        }
    });
    pupil.setEnabled(true);
    notices.clear();
    t.dismissEvery(30000);
    t.click(scene.btExecScript);
    t.dismissEvery(0);

    QVERIFY(pulled);
    QVERIFY(t->state.ProgramFinished);
    const auto told = std::count_if(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::Alert &&
               n.name == QStringLiteral("Вітаю!\nКорабель вирушив з порту.");
    });
    QCOMPARE(told, 1);
}

// Found over AT-SPI: the balloon said it was shown while it still held the previous text.
void TestAccessibility::theBalloonShowsWithItsNewText() {
    TestProgram t;
    t->balloon.ShowBalloon(QStringLiteral("Перше"), false);
    t->balloon.HideBalloon();
    notices.clear();
    t->balloon.ShowBalloon(QStringLiteral("Друге"), false);
    std::vector<Notice> told;
    std::copy_if(notices.begin(), notices.end(), std::back_inserter(told), [](const Notice& n) {
        return n.role == QAccessible::AlertMessage &&
               (n.type == QAccessible::ObjectShow || n.type == QAccessible::Alert);
    });
    QCOMPARE(told.size(), std::size_t{2});
    QCOMPARE(told.at(0).type, QAccessible::ObjectShow);
    QCOMPARE(told.at(0).name, QStringLiteral("Друге"));
    QCOMPARE(told.at(1).type, QAccessible::Alert);
    QCOMPARE(told.at(1).name, QStringLiteral("Друге"));
}

void TestAccessibility::theProgramLinesAreListed() {
    TestProgram t;
    t.recordByButtons({{cmdRight, 3}, {cmdDown, 0}});
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(t->fmScript->lbScript);
    QCOMPARE(lines->role(), QAccessible::List);
    QStringList said;
    for (int i = 0; i < lines->childCount(); ++i) {
        said << lines->child(i)->text(QAccessible::Name);
        QCOMPARE(lines->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(lines->child(i)->state().selected, t->fmScript->lbScript->itemIndex() == i);
    }
    QCOMPARE(said, (QStringList{"Програма:", "початок", "Вправо на 3", "Опустити", "кінець"}));

    // A deleted line is gone from the list as soon as it is gone from the page.
    t->fmScript->lbScript->choose(2);
    QTest::mouseClick(t->fmScript->btDelete, Qt::LeftButton);
    QCOMPARE(lines->childCount(), 4);
    QCOMPARE(lines->child(2)->text(QAccessible::Name), QStringLiteral("Опустити"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

#include "controls/SceneAccessibility.h"
#include "model/Commands.h"
#include "platform/AccessibilityNotice.h"
#include "script/ScriptList.h"
#include "script/ScriptStore.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/AccessibilityLog.h"
#include "support/ProgramLines.h"
#include "support/TestProgram.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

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

// What the pupil sees of the game: the controls' captions and states, the crane, the
// balloon, the notepad and the panels.
QStringList drawn(TestProgram& t) {
    auto& scene = t.fmMain().scene;
    QStringList seen;
    for (platform::GraphicControl* control : t.fmMain().stackingOrder()) {
        if (control->accessibleRole() == QAccessible::Button) {
            const auto* button = dynamic_cast<platform::SpeedButtonBase*>(control);
            seen << QStringLiteral("%1 enabled=%2 state=%3")
                        .arg(control->accessibleName())
                        .arg(control->isEnabled())
                        .arg(button != nullptr ? static_cast<int>(button->state()) : -1);
        }
    }
    script::TfmScript& notepad = t.fmScript();
    for (int line = 0; line < notepad.store().count(); ++line) {
        seen << QStringLiteral("line %1: %2").arg(line).arg(notepad.store().EntryText(line));
    }
    seen << QStringLiteral("selected %1").arg(notepad.lbScript->itemIndex())
         << QStringLiteral("notepad shown=%1").arg(notepad.isVisible())
         << QStringLiteral("parameters shown=%1").arg(t.fmParams().isVisible())
         << QStringLiteral("recording=%1").arg(t.rules().mode() == rules::Mode::Recording)
         << QStringLiteral("crane %1 lowered=%2 carries=%3")
                .arg(t.world().CranePos())
                .arg(t.world().HookLowered())
                .arg(t.world().Carried() ? t.world().Carried()->weight : 0)
         << QStringLiteral("balloon shown=%1 %2")
                .arg(t.balloon().isShown())
                .arg(scene.LblMessage.accessibleName())
         << QStringLiteral("running=%1 finished=%2")
                .arg(t.state().Running)
                .arg(t.state().ProgramFinished);
    return seen;
}

// The control of the scene or the notepad named in a table's row, and a pointer's click on it.
struct Target {
    QAccessibleInterface* accessible;
    std::function<void()> click;
};

Target target(TestProgram& t, const QString& name) {
    auto& scene = t.fmMain().scene;
    const std::map<QString, platform::GraphicControl*> onScene{
        {"btParams", &scene.btParams},     {"btRestart", &scene.btRestart},
        {"btCmdDown", &scene.btCmdDown},   {"btCmdUp", &scene.btCmdUp},
        {"btCmdHook", &scene.btCmdHook},   {"btCmdUnhook", &scene.btCmdUnhook},
        {"btCmdRight", &scene.btCmdRight}, {"btIncRStep", &scene.btIncRStep},
        {"btDecRStep", &scene.btDecRStep}, {"btCmdLeft", &scene.btCmdLeft},
        {"btIncLStep", &scene.btIncLStep}, {"btDecLStep", &scene.btDecLStep},
        {"btMode", &scene.btMode},         {"btExecScript", &scene.btExecScript},
        {"ImgSnubber", &scene.ImgSnubber}, {"ImgRing", &scene.ImgRing}};
    if (const auto found = onScene.find(name); found != onScene.end()) {
        platform::GraphicControl* control = found->second;
        return {control->accessibleInterface(), [&t, control] {
                    QTest::mouseClick(&t.fmMain(), Qt::LeftButton, {},
                                      TestProgram::hotSpot(*control));
                }};
    }
    const std::map<QString, QToolButton*> onNotepad{{"btDelete", t.fmScript().btDelete},
                                                    {"btClear", t.fmScript().btClear},
                                                    {"btCloseScript", t.fmScript().btCloseScript}};
    QToolButton* button = onNotepad.at(name);
    return {QAccessible::queryAccessibleInterface(button),
            [button] { QTest::mouseClick(button, Qt::LeftButton); }};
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
    void theBalloonIsANotification();
    void theBalloonShowsWithItsNewText();
    void aMessageThatReplacesAShownOneIsAnnounced();
    void tabReachesTheButtonsInReadingOrder();
    void theNotepadsButtonsFollowItsLines();
    void pressKeysKeepTheWindowsMeanings_data();
    void pressKeysKeepTheWindowsMeanings();
    void aVoyageStartedDuringARunIsAnnouncedOnce();
    void theProgramLinesAreListed();
    void theCraneIsToldOnceItStands_data();
    void theCraneIsToldOnceItStands();
    void aNewTaskIsToldPileByPile();
    void theSceneKeyReadsTheWholeScene();
    void eachLineIsToldAsItStartsRunning();
    void aLineWrittenIsTold();
    void theModeButtonsNewCaptionIsToldWhereItMatters();
    void aLinePickedByTheScreenReaderIsTold();
    void linesScrolledAwayAreOffTheScreen();
    void theParametersAreSetByKeyboard();
    void aPressIsOneClick_data();
    void aPressIsOneClick();
    void theModeButtonTogglesOncePerPress();
    void checkableButtonsAlsoToggle();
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
    row("Вимкнути звук", button, QStringLiteral("Вмикає і вимикає звуки гри (клавіша M)"));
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
        t.click(t.fmMain().scene.btParams);
    }
    QAccessibleInterface* item = find(t.fmMain(), name, role);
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
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&t.fmMain());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), t.fmMain().windowTitle());
    int buttons = 0;
    walk(window, [&](QAccessibleInterface* item) {
        QVERIFY(item->role() != QAccessible::NoRole);
        if (item->role() == QAccessible::Button) {
            QVERIFY2(!item->text(QAccessible::Name).isEmpty(), "a button without a name");
            ++buttons;
        }
    });
    // 14 buttons of the panel, the bollard, the ring, the close button, the sound switch,
    // the script's five and the parameters' spin arrows are not buttons of their own.
    QCOMPARE(buttons, 23);
}

void TestAccessibility::namesFollowTheCaptions() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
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
    auto& scene = t.fmMain().scene;
    press(scene.btIncRStep.accessibleInterface());
    QCOMPARE(t.rules().rightStep(), 2);
    press(scene.btCmdRight.accessibleInterface());
    QCOMPARE(t.world().CranePos(), 3);

    // The ring is pressed where the ring is drawn, not at a transparent corner: the new task
    // brings the crane home.
    press(scene.ImgRing.accessibleInterface());
    QCOMPARE(t.world().CranePos(), 1);

    // The program's lines: pressing one selects it as a click does.
    t.click(scene.btMode);
    t.dismissEvery(0);
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(t.fmScript().lbScript);
    press(lines->child(0));
    QCOMPARE(t.fmScript().lbScript->itemIndex(), 0);
}

void TestAccessibility::disabledButtonsSayAndDoNothing() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    scene.btCmdDown.setEnabled(false);
    QAccessibleInterface* lower = scene.btCmdDown.accessibleInterface();
    QVERIFY(lower->state().disabled);
    press(lower);
    QVERIFY(!t.world().HookLowered());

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

// A refusal's message, told as screen readers read a message out: a notification shown,
// named by its words, with nothing else to say.
void TestAccessibility::theBalloonIsANotification() {
    TestProgram t;
    QAccessibleInterface* message = t.fmMain().scene.LblMessage.accessibleInterface();
    t.dismissEvery(500);
    notices.clear();
    t.key(Qt::Key_Space); // the hook is up: the grab is refused
    t.dismissEvery(0);
    const auto shown = std::find_if(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::ObjectShow && n.role == QAccessible::Notification;
    });
    QVERIFY(shown != notices.end());
    QCOMPARE(shown->name, QStringLiteral("Помилка! \nНеможливо захопити."));
    QCOMPARE(message->role(), QAccessible::Notification);
    QVERIFY(message->text(QAccessible::Description).isEmpty());
    QVERIFY(message->state().invisible);

    t.balloon().ShowBalloon(QStringLiteral("Вітаю!\rКорабель вирушив з порту."), false);
    QVERIFY(!message->state().invisible);
    QCOMPARE(message->text(QAccessible::Name), QStringLiteral("Вітаю!\nКорабель вирушив з порту."));
}

// The bollard pulled during a run, once every crate is aboard: the ship sails then, and its
// message is told once; the run's own end judges nothing more.
void TestAccessibility::aVoyageStartedDuringARunIsAnnouncedOnce() {
    using namespace model; // NOLINT(google-build-using-namespace)
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.layOut({std::vector<int>{3, 3}, {}, {}});
    // Both crates aboard, then the crane travels on while the pupil pulls the bollard.
    setProgram(t, carryLines(1, 5) + carryLines(1, 10) + QList<TCommand>{{cmdRight, 9}});
    bool pulled = false;
    platform::PeriodicTimer pupil(t.clock, 20, [&] {
        if (!pulled && t.state().Running && t.world().AllLoaded() && !t.world().HookLowered()) {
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
    QVERIFY(t.state().ProgramFinished);
    const auto told = std::count_if(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::ObjectShow && n.role == QAccessible::Notification &&
               n.name == QStringLiteral("Вітаю!\nКорабель вирушив з порту.");
    });
    QCOMPARE(told, 1);
}

// Found over AT-SPI: the balloon said it was shown while it still held the previous text.
void TestAccessibility::theBalloonShowsWithItsNewText() {
    TestProgram t;
    t.balloon().ShowBalloon(QStringLiteral("Перше"), false);
    t.balloon().HideBalloon();
    notices.clear();
    t.balloon().ShowBalloon(QStringLiteral("Друге"), false);
    std::vector<Notice> told;
    std::copy_if(notices.begin(), notices.end(), std::back_inserter(told), [](const Notice& n) {
        return n.role == QAccessible::Notification &&
               (n.type == QAccessible::ObjectShow || n.type == QAccessible::Alert);
    });
    QCOMPARE(told.size(), std::size_t{2});
    QCOMPARE(told.at(0).type, QAccessible::ObjectShow);
    QCOMPARE(told.at(0).name, QStringLiteral("Друге"));
    QCOMPARE(told.at(1).type, QAccessible::Alert);
    QCOMPARE(told.at(1).name, QStringLiteral("Друге"));
}

// The recording message stands in the balloon when the pupil pulls the bollard too early:
// the balloon takes the new words while shown, and they are told all the same.
void TestAccessibility::aMessageThatReplacesAShownOneIsAnnounced() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.click(scene.btMode);
    QVERIFY(t.balloon().isShown());
    notices.clear();
    t.dismissEvery(500);
    t.click(scene.ImgSnubber);
    t.dismissEvery(0);
    const bool told = std::any_of(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::ObjectShow && n.role == QAccessible::Notification &&
               n.name == QStringLiteral("Не всі вантажі завантажено!");
    });
    QVERIFY(told);
}

// Tab goes through the control panel in reading order, then the bollard and the ring, over
// the buttons that are switched off, each told as it takes the focus; F2 presses the focused
// one, Space too where the window gives it no other meaning.
void TestAccessibility::tabReachesTheButtonsInReadingOrder() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.fmMain().setFocus(Qt::OtherFocusReason);
    const std::vector<platform::GraphicControl*> order{
        &scene.btParams,   &scene.btRestart,    &scene.btCmdDown,  &scene.btCmdUp,
        &scene.btCmdHook,  &scene.btCmdUnhook,  &scene.btCmdRight, &scene.btIncRStep,
        &scene.btDecRStep, &scene.btCmdLeft,    &scene.btIncLStep, &scene.btDecLStep,
        &scene.btMode,     &scene.btExecScript, &scene.ImgSnubber, &scene.ImgRing};
    QStringList expected;
    for (platform::GraphicControl* control : order) {
        if (control->isEnabled()) {
            expected << control->accessibleName();
        }
    }
    QVERIFY(expected.size() > 8);
    QStringList told;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        notices.clear();
        t.key(Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(!notices.empty());
        QCOMPARE(notices.back().type, QAccessible::Focus);
        told << notices.back().name;
        QVERIFY(t.fmMain().focusedControl()->accessibleInterface()->state().focused);
    }
    QCOMPARE(told, expected);
    // Past the ring the focus comes round to the first button again.
    t.key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(t.fmMain().focusedControl(), order.front());
}

// From the lines Tab goes along the notepad's bar, left to right and the small cross last; F2
// presses the focused one while the crane is driven, where Space grabs.
void TestAccessibility::theNotepadsButtonsFollowItsLines() {
    TestProgram t;
    t.recordByButtons({{cmdRight, 3}, {cmdDown, 0}});
    t.click(t.fmMain().scene.btMode); // driving the crane again
    script::TfmScript& notepad = t.fmScript();
    notepad.lbScript->setFocus(Qt::OtherFocusReason);
    QStringList went;
    for (int i = 0; i < 5; ++i) {
        t.key(Qt::Key_Tab);
        went << QApplication::focusWidget()->accessibleName();
    }
    QCOMPARE(
        went,
        (QStringList{notepad.btDelete->accessibleName(), notepad.btClear->accessibleName(),
                     notepad.btSaveScript->accessibleName(), notepad.btOpenScript->accessibleName(),
                     notepad.btCloseScript->accessibleName()}));

    notepad.btDelete->setFocus(Qt::TabFocusReason);
    const int lines = notepad.store().count();
    t.key(controls::kPressKey);
    QCOMPARE(notepad.store().count(), lines - 1);
}

void TestAccessibility::pressKeysKeepTheWindowsMeanings_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("recording");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("lines");
    // "Вправо на 1" has the focus. Driving the crane, Space grabs as ever (refused with the
    // hook up) and F2 presses the button; recording, both press it and write its line.
    QTest::newRow("F2 driving") << int(Qt::Key_F2) << false << 2 << false << 3;
    QTest::newRow("Space driving") << int(Qt::Key_Space) << false << 1 << true << 3;
    QTest::newRow("F2 recording") << int(Qt::Key_F2) << true << 1 << false << 4;
    QTest::newRow("Space recording") << int(Qt::Key_Space) << true << 1 << false << 4;
}

void TestAccessibility::pressKeysKeepTheWindowsMeanings() {
    QFETCH(int, key);
    QFETCH(bool, recording);
    QFETCH(int, column);
    QFETCH(bool, refused);
    QFETCH(int, lines);
    TestProgram t;
    auto& scene = t.fmMain().scene;
    if (recording) {
        t.click(scene.btMode);
        t.dismissEvery(0);
    }
    t.fmMain().activateWindow();
    t.fmMain().setFocus(Qt::OtherFocusReason);
    t.fmMain().setFocusedControl(&scene.btCmdRight);
    notices.clear();
    t.dismissEvery(500);
    t.key(key);
    QCoreApplication::processEvents();
    t.dismissEvery(0);
    QCOMPARE(t.world().CranePos(), column);
    const bool wasRefused = std::any_of(notices.begin(), notices.end(), [](const Notice& n) {
        return n.type == QAccessible::ObjectShow && n.role == QAccessible::Notification &&
               n.name.startsWith(QStringLiteral("Помилка!"));
    });
    QCOMPARE(wasRefused, refused);
    QCOMPARE(t.fmScript().store().count(), lines);
}

void TestAccessibility::theProgramLinesAreListed() {
    TestProgram t;
    t.recordByButtons({{cmdRight, 3}, {cmdDown, 0}});
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(t.fmScript().lbScript);
    QCOMPARE(lines->role(), QAccessible::List);
    QStringList said;
    for (int i = 0; i < lines->childCount(); ++i) {
        said << lines->child(i)->text(QAccessible::Name);
        QCOMPARE(lines->child(i)->role(), QAccessible::ListItem);
        QCOMPARE(lines->child(i)->state().selected, t.fmScript().lbScript->itemIndex() == i);
    }
    QCOMPARE(said, (QStringList{"Програма:", "початок", "Вправо на 3", "Опустити", "кінець"}));

    // A deleted line is gone from the list as soon as it is gone from the page.
    t.fmScript().lbScript->choose(2);
    QTest::mouseClick(t.fmScript().btDelete, Qt::LeftButton);
    QCOMPARE(lines->childCount(), 4);
    QCOMPARE(lines->child(2)->text(QAccessible::Name), QStringLiteral("Опустити"));
}

// A crane key, a key the crane cannot follow and a button: each tells the crane where it
// stands once it stands there, not while it travels.
void TestAccessibility::theCraneIsToldOnceItStands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("said");
    QTest::newRow("Right") << int(Qt::Key_Right) << 2
                           << "Кран над стовпцем 2, причал: вантаж 1. Гак піднято.";
    QTest::newRow("Left over the first column moves nothing")
        << int(Qt::Key_Left) << 1 << "Кран над стовпцем 1, причал: вантажі 2, 5. Гак піднято.";
    QTest::newRow("Down") << int(Qt::Key_Down) << 1
                          << "Кран над стовпцем 1, причал: вантажі 2, 5. Гак опущено.";
    QTest::newRow("the button Вправо на 1")
        << 0 << 2 << "Кран над стовпцем 2, причал: вантаж 1. Гак піднято.";
}

void TestAccessibility::theCraneIsToldOnceItStands() {
    QFETCH(int, key);
    QFETCH(int, column);
    QFETCH(QString, said);
    TestProgram t;
    t.layOut({std::vector<int>{2, 5}, {1}, {}});
    std::vector<int> columnsWhenTold;
    platform::setAccessibilityListener([&](QAccessibleEvent& event) {
        record(event);
        if (event.type() == QAccessible::ObjectShow &&
            event.accessibleInterface()->role() == QAccessible::Notification) {
            columnsWhenTold.push_back(t.world().CranePos());
            QCOMPARE(t.fmMain().scene.ImgHook.left(),
                     t.fmMain().places.HookOriginLeft + (t.world().CranePos() - 1) * 50);
        }
    });
    notices.clear();
    if (key == 0) {
        t.click(t.fmMain().scene.btCmdRight);
    } else {
        t.key(key);
    }
    QCOMPARE(toldSentences(), QStringList{said});
    QCOMPARE(columnsWhenTold, std::vector<int>{column});
}

// The ring gives a new task: its piles are told, bottom first, and where the crane stands.
void TestAccessibility::aNewTaskIsToldPileByPile() {
    TestProgram t;
    notices.clear();
    t.click(t.fmMain().scene.ImgRing);
    const QStringList told = toldSentences();
    QCOMPARE(told.size(), 1);
    const auto piles = quayWeights(t.world());
    QString expected = QStringLiteral("На причалі, знизу вгору.");
    for (int k = 0; k < 3; ++k) {
        QStringList weights;
        for (const int weight : piles.at(static_cast<std::size_t>(k))) {
            weights << QString::number(weight);
        }
        expected += QStringLiteral(" Стовпець %1: %2.")
                        .arg(k + 1)
                        .arg(weights.isEmpty() ? QStringLiteral("порожньо") : weights.join(", "));
    }
    QVERIFY2(told.front().startsWith(expected + " Кран над стовпцем 1, причал"),
             qPrintable(told.front()));
}

// F3 reads the scene wherever the focus is: on the main window, on the notepad's lines, in the
// parameters panel (which stays open), during a message (which it closes, as any key does).
void TestAccessibility::theSceneKeyReadsTheWholeScene() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {1, 2}, {}});
    t.carryByKeys(1, 6);
    const QString scene = QStringLiteral(
        "Кран над стовпцем 6, лівий трюм: вантаж 3. Гак піднято. На причалі, знизу вгору. "
        "Стовпець 1: порожньо. Стовпець 2: 1, 2. Стовпець 3: порожньо. Лівий трюм важить 3. "
        "Стовпець 6: 3. Правий трюм порожній. Корабель нахилився ліворуч.");

    notices.clear();
    t.key(controls::kSceneKey);
    QCOMPARE(toldSentences(), QStringList{scene});
    QCOMPARE(t.world().CranePos(), 6);

    t.click(t.fmMain().scene.btParams);
    QVERIFY(t.fmParams().isVisible());
    t.fmParams().seBrickCount()->setFocus();
    notices.clear();
    t.key(controls::kSceneKey);
    QCOMPARE(toldSentences(), QStringList{scene});
    QVERIFY(t.fmParams().isVisible());
    QCOMPARE(t.fmParams().BrickCount(), 3);
    t.key(Qt::Key_Escape);

    // Space with the hook up: the grab is refused, and the message waits for F3.
    t.keyLater(500, controls::kSceneKey, 80);
    notices.clear();
    t.key(Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(toldSentences().back(), scene);
}

// Each line of a run is told as it is selected, before its command moves the crane; the
// crane is told after the command.
void TestAccessibility::eachLineIsToldAsItStartsRunning() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {}, {}});
    t.recordByButtons({{cmdRight, 3}, {cmdDown, 0}});
    std::vector<int> selectedWhenTold;
    platform::setAccessibilityListener([&](QAccessibleEvent& event) {
        record(event);
        if (event.type() == QAccessible::ObjectShow &&
            event.accessibleInterface()->role() == QAccessible::Notification) {
            selectedWhenTold.push_back(t.fmScript().lbScript->itemIndex());
        }
    });
    notices.clear();
    t.dismissEvery(1000);
    t.click(t.fmMain().scene.btExecScript);
    t.dismissEvery(0);
    const QStringList told = toldSentences();
    // Running ends recording: the mode button's new caption comes first.
    QCOMPARE(told.mid(0, 6), (QStringList{"Записувати програму", "початок", "Вправо на 3",
                                          "Кран над стовпцем 4, вода. Гак піднято.", "Опустити",
                                          "Кран над стовпцем 4, вода. Гак опущено."}));
    QCOMPARE(told.at(6), QStringLiteral("кінець"));
    QCOMPARE(told.at(7), QStringLiteral("Не всі вантажі завантажено."));
    QCOMPARE((std::vector<int>(selectedWhenTold.begin() + 1, selectedWhenTold.begin() + 7)),
             (std::vector<int>{1, 2, 2, 3, 3, 4}));
}

// While recording, the line a button writes is told; so is the one that takes a deleted
// line's place.
void TestAccessibility::aLineWrittenIsTold() {
    TestProgram t;
    t.recordByButtons({{cmdRight, 3}});
    notices.clear();
    t.recordByButtons({{cmdDown, 0}});
    QCOMPARE(toldSentences(), QStringList{"Опустити"});
    notices.clear();
    t.fmScript().lbScript->choose(2);
    QCOMPARE(toldSentences(), QStringList{"Вправо на 3"}); // the line picked
    notices.clear();
    QTest::mouseClick(t.fmScript().btDelete, Qt::LeftButton);
    QCOMPARE(toldSentences(), QStringList{"Опустити"});
    QCOMPARE(t.fmScript().store().EntryText(2).trimmed(), QStringLiteral("Опустити"));
}

// The mode button's new caption is told without the button having the focus where it
// matters: recording switched off by a run, and "Виправити програму" in a faulty run.
void TestAccessibility::theModeButtonsNewCaptionIsToldWhereItMatters() {
    TestProgram t;
    t.layOut({std::vector<int>{3}, {}, {}});
    t.recordByButtons({{model::cmdUp, 0}});
    notices.clear();
    t.dismissEvery(1000);
    t.key(Qt::Key_Return);
    t.dismissEvery(0);
    QVERIFY(t.state().ProgramFaulted);
    const QStringList told = toldSentences();
    QCOMPARE(told.count(QStringLiteral("Записувати програму")), 1);
    // The button takes its new caption as the faulty line fails, and is told then.
    QCOMPARE(told.count(QStringLiteral("Виправити програму")), 1);
    QCOMPARE(told.indexOf(QStringLiteral("Виправити програму")),
             told.indexOf(QStringLiteral("Підняти")) + 1);

    // A restart puts the first caption back without a word; so does recording switched on,
    // which its own note tells.
    notices.clear();
    t.click(t.fmMain().scene.btRestart);
    t.click(t.fmMain().scene.btMode);
    QCOMPARE(toldSentences().count(QStringLiteral("Записувати програму")), 0);
    QCOMPARE(toldSentences().count(QStringLiteral("Припинити записувати")), 0);
}

// A pupil without a mouse picks a line of the notepad with the screen reader's own "press"
// on it (no key of the game moves the list's selection); the line picked is told, as one
// clicked is.
void TestAccessibility::aLinePickedByTheScreenReaderIsTold() {
    TestProgram t;
    t.recordByButtons({{model::cmdRight, 3}, {model::cmdDown, 0}});
    script::ScriptList& list = *t.fmScript().lbScript;
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(&list);
    QVERIFY(lines != nullptr);
    notices.clear();
    lines->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(list.itemIndex(), 2);
    QCOMPARE(toldSentences(), QStringList{"Вправо на 3"});
    QVERIFY(t.fmScript().btDelete->isEnabled()); // as after a click on that line
}

// A screen reader that reviews what is drawn passes over the lines scrolled out of the
// notepad's page (its click on one would land elsewhere).
void TestAccessibility::linesScrolledAwayAreOffTheScreen() {
    TestProgram t;
    setProgram(t, carryLines(1, 5) + carryLines(2, 10) + carryLines(3, 10));
    t.click(t.fmMain().scene.btMode); // recording shows the notepad
    script::TfmScript& notepad = t.fmScript();
    QVERIFY(notepad.isVisible());
    QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(notepad.lbScript);
    const int last = lines->childCount() - 1;
    QVERIFY(last > 20); // more lines than the page holds
    notepad.ShowLine(0);
    QVERIFY(!lines->child(0)->state().offscreen);
    QVERIFY(lines->child(last)->state().offscreen);
    notepad.ShowLine(last);
    QVERIFY(lines->child(0)->state().offscreen);
    QVERIFY(!lines->child(last)->state().offscreen);
    QVERIFY(!lines->child(last)->state().invisible);
}

// F2 on "Параметри . . ." opens the panel with the focus in its first field; the arrows step
// the field, Tab goes on to the next, and Esc closes the panel (not the game), the focus back
// on the button.
void TestAccessibility::theParametersAreSetByKeyboard() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    t.fmMain().activateWindow();
    t.fmMain().setFocus(Qt::OtherFocusReason);
    t.fmMain().setFocusedControl(&scene.btParams);
    t.key(controls::kPressKey);
    QCoreApplication::processEvents();
    QVERIFY(t.fmParams().isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.fmParams().seBrickCount()));

    t.key(Qt::Key_Up);
    QCOMPARE(t.fmParams().BrickCount(), 4);
    QCOMPARE(t.world().TotalBricks(), 4); // the untouched task is dealt anew at once
    QVERIFY(t.fmParams().isVisible());
    t.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.fmParams().seMaxWeight()));
    t.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.fmParams().tbSpeed()));
    t.key(Qt::Key_Left);
    QCOMPARE(t.fmParams().speed(), 0);

    notices.clear();
    t.key(Qt::Key_Escape);
    QCoreApplication::processEvents();
    QVERIFY(!t.fmParams().isVisible());
    QVERIFY(t.fmMain().isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&t.fmMain()));
    QCOMPARE(t.fmMain().focusedControl(), static_cast<platform::GraphicControl*>(&scene.btParams));
    QVERIFY(!notices.empty());
    QCOMPARE(notices.back().type, QAccessible::Focus);
    QCOMPARE(notices.back().name, scene.btParams.accessibleName());
}

// One press by a screen reader does what one click of the pointer does, on every button of
// the control panel and the notepad, the bollard and the ring: at rest, while recording,
// while a message waits (the press closes it, and then reaches its button as a click does)
// and during a run. Two games alike are played, one clicked and one pressed, and what each
// then draws is compared.
void TestAccessibility::aPressIsOneClick_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("moment");
    const QStringList controls{"btParams",   "btRestart",    "btCmdDown",    "btCmdUp",
                               "btCmdHook",  "btCmdUnhook",  "btCmdRight",   "btIncRStep",
                               "btDecRStep", "btCmdLeft",    "btIncLStep",   "btDecLStep",
                               "btMode",     "btExecScript", "ImgSnubber",   "ImgRing",
                               "btDelete",   "btClear",      "btCloseScript"};
    for (const char* moment : {"at rest", "recording", "message waiting", "running"}) {
        for (const QString& control : controls) {
            QTest::addRow("%s %s", qPrintable(control), moment)
                << control << QString::fromLatin1(moment);
        }
    }
}

void TestAccessibility::aPressIsOneClick() {
    QFETCH(QString, control);
    QFETCH(QString, moment);
    const auto play = [&](bool byScreenReader) {
        const auto t = std::make_unique<TestProgram>();
        t->layOut({std::vector<int>{3, 2}, {4}, {}});
        t->recordByButtons({{cmdRight, 3}, {cmdDown, 0}, {model::cmdUp, 0}});
        t->fmScript().lbScript->choose(2);
        if (moment != QStringLiteral("recording")) {
            t->click(t->fmMain().scene.btMode);
        }
        const Target aim = target(*t, control);
        if (aim.accessible == nullptr || aim.accessible->actionInterface() == nullptr) {
            return QStringList{QStringLiteral("no press")};
        }
        const auto act = [&] {
            if (byScreenReader) {
                aim.accessible->actionInterface()->doAction(
                    QAccessibleActionInterface::pressAction());
                // The press's events come in the same turn of the event loop as the screen
                // reader's call, as the pointer's come at once after its own.
                QCoreApplication::processEvents();
            } else {
                aim.click();
            }
        };
        // What is drawn a moment after the press, and once all it started is over.
        QStringList seen;
        const auto look = [&] { seen << drawn(*t) << QStringLiteral("then"); };
        // The messages that come after the press: a refusal, the bollard's.
        t->dismissEvery(1000);
        if (moment == QStringLiteral("message waiting")) {
            t->clock.schedule(200, act);
            t->clock.schedule(300, look);
            t->key(Qt::Key_Space); // the hook is up: the grab is refused, and its message waits
        } else if (moment == QStringLiteral("running")) {
            t->clock.schedule(300, act);
            t->clock.schedule(400, look);
            t->dismissEvery(5000);
            t->click(t->fmMain().scene.btExecScript);
        } else {
            act();
            QCoreApplication::processEvents();
            look();
        }
        QCoreApplication::processEvents();
        t->dismissEvery(1000);
        for (int i = 0; i < 50; ++i) {
            t->clock.advance(100);
        }
        t->dismissEvery(0);
        return seen << drawn(*t);
    };
    const QStringList clicked = play(false);
    QVERIFY(!clicked.contains(QStringLiteral("no press")));
    QCOMPARE(play(true), clicked);
}

// Recording is on after one press of the mode button and off after the next, and the button
// says so; a press while a message waits closes the message only, as a click does.
void TestAccessibility::theModeButtonTogglesOncePerPress() {
    TestProgram t;
    auto& scene = t.fmMain().scene;
    QAccessibleInterface* mode = scene.btMode.accessibleInterface();
    press(mode);
    QCOMPARE(t.rules().mode(), rules::Mode::Recording);
    QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Припинити записувати"));
    QVERIFY(t.fmScript().isVisible());
    QVERIFY(t.balloon().isShown());
    press(mode);
    QCOMPARE(t.rules().mode(), rules::Mode::Direct);
    QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Записувати програму"));
    QVERIFY(!t.balloon().isShown());

    t.clock.schedule(200, [mode] {
        mode->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    t.key(Qt::Key_Space); // the hook is up: the grab is refused, and its message waits
    QCoreApplication::processEvents();
    QVERIFY(!t.balloon().isShown());
    QCOMPARE(t.rules().mode(), rules::Mode::Direct);
    QCOMPARE(mode->text(QAccessible::Name), QStringLiteral("Записувати програму"));
    press(mode);
    QCOMPARE(t.rules().mode(), rules::Mode::Recording);
}

// A button that stays down (the parameters) offers the toggle too, as Qt's own checkable
// buttons do; toggling it is one click.
void TestAccessibility::checkableButtonsAlsoToggle() {
    TestProgram t;
    QAccessibleInterface* params = t.fmMain().scene.btParams.accessibleInterface();
    QVERIFY(params->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    QVERIFY(
        !t.fmMain().scene.btMode.accessibleInterface()->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::toggleAction()));
    params->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    QVERIFY(params->state().checked);
    QVERIFY(t.fmParams().isVisible());
    params->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCoreApplication::processEvents();
    QVERIFY(!params->state().checked);
    QVERIFY(!t.fmParams().isVisible());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

#include "platform/AccessibilityNotice.h"
#include "platform/ControlHost.h"
#include "platform/LabelControl.h"
#include "platform/SpeedButtonBase.h"
#include "support/AccessibilityLog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <memory>

using platform::ControlHost;

namespace {

// A button named after its caption that counts its clicks and paints itself grey.
class Button final : public platform::SpeedButtonBase {
public:
    Button(ControlHost& host, QRect geometry, const QString& caption) : SpeedButtonBase(host) {
        setGeometry(geometry);
        setCaption(caption);
        onClick = [this] { ++clicks; };
    }
    void paint(QPainter& painter) override { painter.fillRect(localRect(), Qt::lightGray); }
    int clicks = 0;
};

// A window of three buttons, the last switched off, and a field after them.
struct Window {
    Window() {
        host.resize(300, 100);
        host.setFocusPolicy(Qt::StrongFocus);
        c.setEnabled(false);
        host.setTabOrder({&a, &b, &c});
        field->setGeometry(200, 10, 80, 20);
        host.show();
        host.activateWindow();
        if (!QTest::qWaitForWindowActive(&host)) {
            QTest::qFail("the window was not activated", __FILE__, __LINE__);
        }
        host.setFocus(Qt::OtherFocusReason);
    }
    ControlHost host;
    Button a{host, {10, 10, 50, 20}, QStringLiteral("a")};
    Button b{host, {70, 10, 50, 20}, QStringLiteral("b")};
    Button c{host, {130, 10, 50, 20}, QStringLiteral("c")};
    QLineEdit* field = new QLineEdit(&host);

    // Who has the focus: a button's name, "field", "host" (none of its buttons) or "".
    [[nodiscard]] QString focus() const {
        if (field->hasFocus()) {
            return QStringLiteral("field");
        }
        if (!host.hasFocus()) {
            return {};
        }
        return host.focusedControl() != nullptr ? host.focusedControl()->accessibleName()
                                                : QStringLiteral("host");
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestFocus : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabStepsThroughTheStopsAndOn_data();
    void tabStepsThroughTheStopsAndOn();
    void withNothingElseTheStopsComeRound();
    void pressKeysClickTheFocusedButton_data();
    void pressKeysClickTheFocusedButton();
    void aKeyThatAWidgetLetsPassPressesNothing();
    void focusIsToldToScreenReaders();
    void theMarkShowsWhereTheKeyboardPutTheFocus();
    void everySentenceIsAnnounced();
    void eachSentenceKeepsItsOwnNotification();
    void aNotificationRenamedWhileShownShowsAnew();
    void theFocusedButtonsNewNameIsAnnounced();
    void sentencesOfAnInactiveWindowWaitForItsReturn();
};

void TestFocus::init() {
    notices.clear();
    platform::setAccessibilityListener(record);
}

void TestFocus::cleanup() {
    platform::setAccessibilityListener({});
}

void TestFocus::tabStepsThroughTheStopsAndOn_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("focus");
    const int tab = Qt::Key_Tab;
    const int back = Qt::Key_Backtab;
    // The switched-off button is passed over; past the last stop the focus leaves for the
    // field, and comes back to the first (or, going back, to the last) stop.
    QTest::newRow("forwards") << QList<int>{tab, tab, tab, tab, tab}
                              << QStringList{"a", "b", "field", "a", "b"};
    QTest::newRow("backwards") << QList<int>{back, back, back, back}
                               << QStringList{"field", "b", "a", "field"};
    QTest::newRow("there and back")
        << QList<int>{tab, tab, back, back} << QStringList{"a", "b", "a", "field"};
}

void TestFocus::tabStepsThroughTheStopsAndOn() {
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, focus);
    Window w;
    QCOMPARE(w.focus(), QStringLiteral("host"));
    QStringList went;
    for (const int key : keys) {
        w.key(static_cast<Qt::Key>(key));
        went << w.focus();
    }
    QCOMPARE(went, focus);
}

void TestFocus::withNothingElseTheStopsComeRound() {
    Window w;
    w.field->setFocusPolicy(Qt::NoFocus);
    w.key(Qt::Key_Tab);
    w.key(Qt::Key_Tab);
    QCOMPARE(w.focus(), QStringLiteral("b"));
    w.key(Qt::Key_Tab);
    QCOMPARE(w.focus(), QStringLiteral("a"));
    w.key(Qt::Key_Backtab);
    QCOMPARE(w.focus(), QStringLiteral("b"));
}

void TestFocus::pressKeysClickTheFocusedButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << true << 1;
    QTest::newRow("F2, a press key of this host")
        << int(Qt::Key_F2) << Qt::KeyboardModifiers() << true << 1;
    QTest::newRow("Enter is none") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << 0;
    QTest::newRow("nor Ctrl+Space")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << true << 0;
    QTest::newRow("a switched-off button is not pressed")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false << 0;
}

void TestFocus::pressKeysClickTheFocusedButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    Window w;
    w.host.setPressKeys({Qt::Key_Space, Qt::Key_F2});
    w.key(Qt::Key_Tab);
    w.a.setEnabled(enabled);
    QCOMPARE(w.focus(), QStringLiteral("a"));
    w.key(static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(w.a.clicks, clicks);
    QCOMPARE(w.b.clicks, 0);
    // A key held until it repeats presses once.
    QTest::keyPress(&w.host, static_cast<Qt::Key>(key), modifiers);
    QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
    QApplication::sendEvent(&w.host, &repeat);
    QTest::keyRelease(&w.host, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(w.a.clicks, 2 * clicks);
}

// F2 in the field, which has no use for it, goes up to the host: the button that had the
// focus before is not pressed.
void TestFocus::aKeyThatAWidgetLetsPassPressesNothing() {
    Window w;
    w.host.setPressKeys({Qt::Key_F2});
    w.key(Qt::Key_Tab);
    w.field->setFocus(Qt::OtherFocusReason);
    QCOMPARE(w.host.focusedControl(), &w.a);
    w.key(Qt::Key_F2);
    QCOMPARE(w.a.clicks, 0);
}

void TestFocus::focusIsToldToScreenReaders() {
    Window w;
    QAccessibleInterface* a = w.a.accessibleInterface();
    QAccessibleInterface* host = QAccessible::queryAccessibleInterface(&w.host);
    QVERIFY(a->state().focusable);
    QVERIFY(!a->state().focused);
    QVERIFY(!w.c.accessibleInterface()->state().focused);

    notices.clear();
    w.key(Qt::Key_Tab);
    QVERIFY(a->state().focused);
    QCOMPARE(host->focusChild(), a);
    // Told last, after the host's own notice of the focus.
    const auto told = std::find_if(notices.rbegin(), notices.rend(),
                                   [](const Notice& n) { return n.type == QAccessible::Focus; });
    QVERIFY(told != notices.rend());
    QCOMPARE(told->name, QStringLiteral("a"));
    QCOMPARE(told->role, QAccessible::Button);

    w.key(Qt::Key_Tab);
    QVERIFY(!a->state().focused);
    QVERIFY(w.b.accessibleInterface()->state().focused);
    QCOMPARE(notices.back().type, QAccessible::Focus);
    QCOMPARE(notices.back().name, QStringLiteral("b"));

    // Gone to the field: the host tells of none of its buttons.
    w.key(Qt::Key_Tab);
    QVERIFY(!w.b.accessibleInterface()->state().focused);
    QVERIFY(host->focusChild() != w.b.accessibleInterface());
}

// The mark lies within the focused button and shows only once the keyboard has moved the
// focus; the pointer's own press takes it away, a press key's click keeps it.
void TestFocus::theMarkShowsWhereTheKeyboardPutTheFocus() {
    Window w;
    w.field->hide();
    const QImage plain = w.host.grab().toImage();
    w.key(Qt::Key_Tab);
    const QImage marked = w.host.grab().toImage();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                QVERIFY2(w.a.geometry().contains(x, y),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++changed;
            }
        }
    }
    QVERIFY(changed > 20);

    w.key(Qt::Key_Space);
    QCOMPARE(w.a.clicks, 1);
    QCOMPARE(w.host.grab().toImage(), marked);

    QTest::mouseClick(&w.host, Qt::LeftButton, {}, QPoint(250, 80));
    QCOMPARE(w.host.grab().toImage(), plain);
    QCOMPARE(w.focus(), QStringLiteral("a"));
}

void TestFocus::everySentenceIsAnnounced() {
    Window w;
    w.host.announce(QStringLiteral("Кран над стовпцем 2"));
    w.host.announce(QStringLiteral("Кран над стовпцем 2"));
    w.host.announce(QStringLiteral("Кран над стовпцем 3"));
    QCOMPARE(toldSentences(),
             (QStringList{"Кран над стовпцем 2", "Кран над стовпцем 2", "Кран над стовпцем 3"}));
    // The sentence takes no room and no click: the buttons stay where they were for the pointer.
    QCOMPARE(w.host.controlAt({20, 20}), &w.a);
}

// Found with Orca: it reads a notification's words when it comes to the event, by then those
// of a later sentence; so each sentence keeps a notification of its own for a while.
void TestFocus::eachSentenceKeepsItsOwnNotification() {
    Window w;
    std::vector<QAccessibleInterface*> shown;
    platform::setAccessibilityListener([&](QAccessibleEvent& event) {
        if (event.type() == QAccessible::ObjectShow &&
            event.accessibleInterface()->role() == QAccessible::Notification) {
            shown.push_back(event.accessibleInterface());
        }
    });
    QStringList sentences;
    for (int k = 1; k <= 40; ++k) {
        sentences << QStringLiteral("Кран над стовпцем %1").arg(k);
        w.host.announce(sentences.back());
    }
    QCOMPARE(shown.size(), std::size_t{40});
    for (std::size_t k = 0; k < shown.size(); ++k) {
        QCOMPARE(shown.at(k)->text(QAccessible::Name), sentences.at(static_cast<qsizetype>(k)));
        QVERIFY(!shown.at(k)->state().invisible);
    }
    platform::setAccessibilityListener(record);
}

void TestFocus::aNotificationRenamedWhileShownShowsAnew() {
    Window w;
    platform::LabelControl message(w.host);
    message.setAccessibleRole(QAccessible::Notification);
    message.hide();
    message.setText(QStringLiteral("Перше"));
    QVERIFY(toldSentences().isEmpty());
    message.show();
    message.setText(QStringLiteral("Друге"));
    message.hide();
    message.setText(QStringLiteral("Третє"));
    QCOMPARE(toldSentences(), (QStringList{"Перше", "Друге"}));
}

void TestFocus::theFocusedButtonsNewNameIsAnnounced() {
    Window w;
    w.a.setCaption(QStringLiteral("a1"));
    QVERIFY(toldSentences().isEmpty());
    w.key(Qt::Key_Tab);
    w.a.setCaption(QStringLiteral("a2"));
    w.b.setCaption(QStringLiteral("b2"));
    QCOMPARE(toldSentences(), QStringList{"a2"});
}

// Found with Orca: a notification of a window that is not active (a dialog of its own was
// closing) is passed over, so the latest sentences wait until the window is active again.
void TestFocus::sentencesOfAnInactiveWindowWaitForItsReturn() {
    Window w;
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (int k = 1; k <= 6; ++k) {
        w.host.announce(QStringLiteral("Речення %1").arg(k));
    }
    QVERIFY(toldSentences().isEmpty());
    dialog.hide();
    w.host.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.host));
    QCOMPARE(toldSentences(), (QStringList{"Речення 3", "Речення 4", "Речення 5", "Речення 6"}));
    w.host.announce(QStringLiteral("Далі"));
    QCOMPARE(toldSentences().back(), QStringLiteral("Далі"));
    QCOMPARE(toldSentences().size(), 5);
}

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"

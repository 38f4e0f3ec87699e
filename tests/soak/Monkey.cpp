/*
 * Plays a random stream of mouse, key and wheel input against a whole program on a test clock and
 * checks the program's rules as it goes, starting a new program when input closes the old one.
 * run() advances the clock; fire() schedules its successor, draws an event and passes it to
 * deliver(), and look() then counts what happened and asks brokenInvariants(). A delivered input
 * may wait inside the program while the clock fires more, so inputs nest, and depth_ counts those
 * under way. fail() writes the report and stops the stream.
 */
#include "Monkey.h"

#include "app/files/FileChooser.h"
#include "harbour/TBrick.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "script/ScriptList.h"
#include "script/ScrollBox.h"
#include "script/TfmScript.h"
#include "settings/TfmParams.h"
#include "support/SceneElements.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Inputs nested deeper than this inside one another's waits only answer the waits, so
// that the actions under way run out.
constexpr int kDeepest = 10;
// Inputs inside waits without ever coming back to the top: the program is stuck.
constexpr int kStuckAfter = 100000;
// The mean length of a stretch of play, in inputs.
constexpr int kMoodLength = 300;
// How many inputs a failure report lists.
constexpr std::size_t kRecent = 60;

// A right click here ends a wait and does nothing else.
constexpr QPoint kSky{480, 200};
// The bollard and the ring, where the pupil clicks to send the ship off or ask for a task.
const QRect kBollardArea(QPoint(557, 417), QPoint(606, 560));
// QRect built from two points includes both corners, so this area is 47 pixels wide and 52 high: x
// from 112 to 158, y from 415 to 466.
const QRect kRingArea(QPoint(112, 415), QPoint(158, 466));

// The one step deliverGuided() settles on, kept apart from how it is given, since each step can go
// out as a key or as a click on a panel button.
enum class Command { Down, Up, Grab, Release, Right, Left };

// The harbour as the pupil sees it: the weights in each column, bottom first.
struct Model {
    // Indexed by the column's own number, so slot 0 exists but stays empty. The last element of a
    // column is its top crate, the one a grab takes.
    std::array<std::vector<int>, model::kColumnCount + 1> columns; // 1..14
    int pos = 1;
    bool lowered = false;
    std::optional<int> carried;

    // Takes a copy of the world, not a view of it: planLoading() moves crates about in its Model
    // without touching the program, and the copy goes stale as soon as the program acts.
    static Model of(const model::World& w) {
        Model m;
        for (int c = 1; c <= model::kColumnCount; ++c) {
            for (const model::Crate& crate : w.column(c).Bricks) {
                m.columns.at(static_cast<std::size_t>(c)).push_back(crate.weight);
            }
        }
        m.pos = w.CranePos();
        m.lowered = w.HookLowered();
        if (w.Carried()) {
            m.carried = w.Carried()->weight;
        }
        return m;
    }
    // The sum over an inclusive range of columns; an empty column adds nothing. lighterHold()
    // compares 5..7 with 9..11 this way.
    [[nodiscard]] int weight(int first, int last) const {
        int sum = 0;
        for (int c = first; c <= last; ++c) {
            for (const int w : columns.at(static_cast<std::size_t>(c))) {
                sum += w;
            }
        }
        return sum;
    }
    [[nodiscard]] int count(int c) const {
        return static_cast<int>(columns.at(static_cast<std::size_t>(c)).size());
    }
    // The nearest quay pile that still has a crate, or 0.
    [[nodiscard]] int nearestPile() const {
        // Zero doubles as "none found yet", which works because the piles are columns 1 to 3. The
        // strict comparison lets the lower column win a tie: at position 2 with crates in 1 and 3
        // only, both are one step away and the answer is 1.
        int best = 0;
        for (int c = 1; c <= 3; ++c) {
            if (count(c) > 0 && (best == 0 || std::abs(c - pos) < std::abs(best - pos))) {
                best = c;
            }
        }
        return best;
    }
    // The emptiest column of the lighter hold, the middle one first.
    [[nodiscard]] int lighterHold() const {
        // Equal weights choose the left hold. The order within each array settles ties in height,
        // as a later column must be strictly lower to win: with one crate in 6 and none in 5 and
        // 7, the answer is 5. There is always an answer, so unlike nearestPile() this never
        // returns 0.
        const std::array<int, 3> hold =
            weight(5, 7) <= weight(9, 11) ? std::array{6, 5, 7} : std::array{10, 9, 11};
        int best = hold[0];
        for (const int c : hold) {
            if (count(c) < count(best)) {
                best = c;
            }
        }
        return best;
    }
};

// Names a key for the log and the failure report only; nothing is decided by the result. Keys
// without a case of their own fall through to the ranges below.
QString keyName(int key) {
    switch (key) {
    case Qt::Key_Left:
        return QStringLiteral("Left");
    case Qt::Key_Right:
        return QStringLiteral("Right");
    case Qt::Key_Up:
        return QStringLiteral("Up");
    case Qt::Key_Down:
        return QStringLiteral("Down");
    case Qt::Key_Space:
        return QStringLiteral("Space");
    case Qt::Key_Return:
        return QStringLiteral("Return");
    case Qt::Key_Enter:
        return QStringLiteral("Enter");
    case Qt::Key_Escape:
        return QStringLiteral("Esc");
    case Qt::Key_Tab:
        return QStringLiteral("Tab");
    case Qt::Key_Backtab:
        return QStringLiteral("Backtab");
    case Qt::Key_Backspace:
        return QStringLiteral("Backspace");
    case Qt::Key_Delete:
        return QStringLiteral("Delete");
    case Qt::Key_Home:
        return QStringLiteral("Home");
    case Qt::Key_End:
        return QStringLiteral("End");
    case Qt::Key_PageUp:
        return QStringLiteral("PageUp");
    case Qt::Key_PageDown:
        return QStringLiteral("PageDown");
    case Qt::Key_Shift:
        return QStringLiteral("Shift");
    case Qt::Key_Control:
        return QStringLiteral("Ctrl");
    case Qt::Key_Alt:
        return QStringLiteral("Alt");
    default:
        break;
    }
    // Qt numbers the function keys in sequence, so the distance from F1 gives the name: F4 is 3
    // further on and comes out as "F4".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    }
    // For printable ASCII the Qt key code is the character code itself, with letters in upper
    // case, so Key_A prints as "A". Space is in this range too but has been named above.
    if (key >= 0x20 && key < 0x7f) {
        return QString(QChar(key));
    }
    // Whatever is left is shown by its code, so that the log line still identifies it: Insert has
    // no case above and prints as "key 0x1000006".
    return QStringLiteral("key 0x%1").arg(key, 0, 16);
}

// Each name ends in a plus sign, so the result can stand directly before a key name, and no
// modifiers give an empty string. The order is fixed: Ctrl, Alt, Shift.
QString modifierNames(Qt::KeyboardModifiers modifiers) {
    QString names;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        names += QStringLiteral("Ctrl+");
    }
    if (modifiers.testFlag(Qt::AltModifier)) {
        names += QStringLiteral("Alt+");
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        names += QStringLiteral("Shift+");
    }
    return names;
}

QString buttonName(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("left");
    case Qt::RightButton:
        return QStringLiteral("right");
    default:
        return QStringLiteral("middle");
    }
}

// Keys for the parameters' fields: digits most, then the arrows, the editing keys and a
// few that are not part of a number.
const std::array kTypingKeys{
    int(Qt::Key_0),         int(Qt::Key_1),      int(Qt::Key_2),         int(Qt::Key_3),
    int(Qt::Key_4),         int(Qt::Key_5),      int(Qt::Key_6),         int(Qt::Key_7),
    int(Qt::Key_8),         int(Qt::Key_9),      int(Qt::Key_1),         int(Qt::Key_2),
    int(Qt::Key_Up),        int(Qt::Key_Down),   int(Qt::Key_Up),        int(Qt::Key_Down),
    int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Backspace), int(Qt::Key_Minus),
    int(Qt::Key_Plus),      int(Qt::Key_A),      int(Qt::Key_X),         int(Qt::Key_Space),
    int(Qt::Key_Home),      int(Qt::Key_End),    int(Qt::Key_Return),    int(Qt::Key_Tab),
};

// Keys the game does not use, and the modifiers alone.
const std::array kOtherKeys{
    int(Qt::Key_A),        int(Qt::Key_B),       int(Qt::Key_F),         int(Qt::Key_Q),
    int(Qt::Key_Z),        int(Qt::Key_0),       int(Qt::Key_5),         int(Qt::Key_9),
    int(Qt::Key_Tab),      int(Qt::Key_Backtab), int(Qt::Key_Backspace), int(Qt::Key_Delete),
    int(Qt::Key_Insert),   int(Qt::Key_Home),    int(Qt::Key_End),       int(Qt::Key_PageUp),
    int(Qt::Key_PageDown), int(Qt::Key_F1),      int(Qt::Key_F2),        int(Qt::Key_F4),
    int(Qt::Key_F5),       int(Qt::Key_F10),     int(Qt::Key_F12),       int(Qt::Key_Minus),
    int(Qt::Key_Plus),     int(Qt::Key_Comma),   int(Qt::Key_Period),    int(Qt::Key_Slash),
    int(Qt::Key_Shift),    int(Qt::Key_Control), int(Qt::Key_Alt),       int(Qt::Key_Menu),
};

} // namespace

// The pupil's answer to a popup menu (such as a spin field's context menu, opened with the
// right button or the menu key): the menu runs an event loop of its own, which the test
// clock does not reach, so the answer is queued as soon as the menu shows: Esc mostly, else
// one of its items.
// Answers the popup menus a right click opens, and the file dialogs the file doors open:
// these with Esc, which must close them.
class Monkey::MenuAnswer final : public QObject {
public:
    // The callbacks reach back into the Monkey that owns this object, so it must not outlive that
    // Monkey. Its own random generator keeps menu answers from shifting the stream of events. The
    // application object must exist by now, because the filter is installed on it.
    MenuAnswer(std::uint32_t seed, std::function<void(const QString&)> log,
               std::function<void()> dialogShown, std::function<void()> escapeIgnored)
        : random_(seed), log_(std::move(log)), dialogShown_(std::move(dialogShown)),
          escapeIgnored_(std::move(escapeIgnored)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // As a filter on the application, this sees the events of every object in the main thread, and
    // it returns false throughout so that none is swallowed. Only the showing of a popup or a
    // QFileDialog makes it act.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->windowType() == Qt::Popup) {
                // The widget is also the timer's context object, so if it is destroyed before the
                // timer runs the answer is dropped and the captured pointer is not used.
                QTimer::singleShot(0, widget, [this, widget] { answer(widget); });
            } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
                // Reported before the Esc is queued, while the program is still in the state in
                // which it opened the dialog; dialogShown() judges that state.
                dialogShown_();
                QTimer::singleShot(0, dialog, [this, dialog] { escape(dialog); });
            }
        }
        return false;
    }

private:
    void escape(QFileDialog* dialog) {
        // The dialog may have been closed between the queuing and this call; an Esc sent then
        // would have nothing to answer.
        if (!dialog->isVisible()) {
            return;
        }
        log_(QStringLiteral("the file dialog: Esc"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Still visible means the key was ignored, which is a failure of its own. The dialog is
        // then rejected by force, because its event loop would otherwise hold up everything that
        // waits below it.
        if (dialog->isVisible()) {
            escapeIgnored_();
            dialog->reject();
        }
    }

    void answer(QWidget* popup) {
        if (!popup->isVisible()) {
            return;
        }
        // One answer in four chooses an item, with one to four presses of Down before Return; the
        // other three are Esc.
        const int choice = std::uniform_int_distribution<int>(0, 3)(random_);
        if (choice == 0) {
            const int downs = std::uniform_int_distribution<int>(1, 4)(random_);
            log_(QStringLiteral("a popup menu: item %1 and Return").arg(downs));
            for (int i = 0; i < downs; ++i) {
                QTest::keyClick(popup, Qt::Key_Down);
            }
            QTest::keyClick(popup, Qt::Key_Return);
        } else {
            log_(QStringLiteral("a popup menu: Esc"));
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        // Return does not always end a menu: on an item with a submenu, for one, it stays open.
        // Closing it here makes sure the menu's own loop ends and the soak goes on.
        if (popup->isVisible()) {
            popup->close();
        }
    }

    std::mt19937 random_;
    std::function<void(const QString&)> log_;
    std::function<void()> dialogShown_;
    std::function<void()> escapeIgnored_;
};

// One seed feeds four separate generators: events, programs, delays and menu answers. Drawing from
// one does not move the others, so how often a delay is asked for has no effect on which events
// come next. The unsigned arithmetic simply wraps for large seeds.
Monkey::Monkey(Options options)
    : options_(options), events_(options.seed), programs_(options.seed ^ 0x5eed5eedU),
      delays_(options.seed * 2654435761U + 1U),
      menus_(std::make_unique<MenuAnswer>(
          options.seed ^ 0x3e4eU, [this](const QString& line) { log(line); },
          [this] { dialogShown(); },
          [this] {
              fail({QStringLiteral("a file dialog did not answer Esc")}, Moment::InsideAction);
          })) {}

// Defined here and not in the class because menus_ is a unique_ptr to MenuAnswer, whose full
// definition, needed to delete it, exists only in this file.
Monkey::~Monkey() = default;

// Needs a program to exist: t_ is empty until startProgram() has run and again after run() has
// finished.
TestProgram& Monkey::program() {
    return *t_;
}

QWindow* Monkey::window() {
    return program().fmMain().windowHandle();
}

// The widget's rectangle in the main window's coordinates, the ones all clicks and moves here use.
// A child's own geometry() would be relative to its parent and miss for nested widgets.
QRect Monkey::rectOf(const QWidget* widget) {
    return {widget->mapTo(&program().fmMain(), QPoint(0, 0)), widget->size()};
}

// Maps two fractions from 0 to 1 onto a pixel of the rectangle. The width less one keeps the
// result inside it: halfway across kRingArea is 112 + 23 = 135, and halfway down is 415 + 25 =
// 440, the half pixel being cut off.
QPoint Monkey::within(const QRect& rect, double fx, double fy) {
    const int x = rect.left() + static_cast<int>(fx * (rect.width() - 1));
    const int y = rect.top() + static_cast<int>(fy * (rect.height() - 1));
    // Inside the window, and never the origin, which the test library reads as "the middle".
    return {std::clamp(x, 1, app::TfmMain::kClientSize.width() - 1),
            std::clamp(y, 1, app::TfmMain::kClientSize.height() - 1)};
}

// A point where the control itself takes the pointer, near the drawn one if it can.
QPoint Monkey::on(const platform::GraphicControl& control, double fx, double fy) {
    const QRect area = control.geometry();
    const QPoint first = within(area, fx, fy);
    const auto& host = program().fmMain();
    // A control's rectangle can be partly covered by others, or the control may not take the
    // pointer everywhere in it, so the host is asked who would really get the click.
    if (host.controlAt(first) == &control) {
        return first;
    }
    // Searches the rectangle from the top left in steps of three pixels. The one-pixel rectangle
    // given to within() is there only for its clamping to the window.
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x = area.left(); x <= area.right(); x += 3) {
            const QPoint p = within(QRect(x, y, 1, 1), 0, 0);
            if (host.controlAt(p) == &control) {
                return p;
            }
        }
    }
    // Nothing of the control was reachable on the grid. The drawn point is used all the same, so
    // the click may land on whatever lies above it.
    return first;
}

// Describes what lies under a point, for the log. It climbs from the innermost widget to its
// parents, so the most specific known name wins: a point on btDelete gives "btDelete" and not "the
// script window". Only where no known widget is found does it turn to the drawn controls, which
// are not widgets.
QString Monkey::nameAt(QPoint at) {
    TestProgram& p = program();
    const script::TfmScript& s = p.fmScript();
    settings::TfmParams& params = p.fmParams();
    for (const QWidget* w = p.fmMain().childAt(at); w != nullptr && w != &p.fmMain();
         w = w->parentWidget()) {
        const std::array<std::pair<const QWidget*, const char*>, 13> known{{
            {s.lbScript, "the script list"},
            {s.btDelete, "btDelete"},
            {s.btClear, "btClear"},
            {s.btCloseScript, "btCloseScript"},
            {s.sbScript, "the script's scroll box"},
            {&s, "the script window"},
            {params.seBrickCount(), "seBrickCount"},
            {params.seMaxWeight(), "seMaxWeight"},
            {params.tbSpeed(), "tbSpeed"},
            {&params, "the parameters panel"},
            {p.fmMain().scene.btClose, "btClose"},
            {p.fmMain().scene.btSound, "btSound"},
            {nullptr, ""},
        }};
        for (const auto& [widget, name] : known) {
            if (widget == w) {
                return QString::fromLatin1(name);
            }
        }
    }
    // Crates are tested before the scene's elements, and a control that neither test recognises
    // still gets a general name, so a line in the log never lacks its target.
    const platform::GraphicControl* control = p.fmMain().controlAt(at);
    if (control == nullptr) {
        return QStringLiteral("nothing");
    }
    if (dynamic_cast<const harbour::TBrick*>(control) != nullptr) {
        return QStringLiteral("a crate");
    }
    for (const auto& element : sceneElements(p.fmMain().scene)) {
        if (element.control == control) {
            return QString::fromLatin1(element.name);
        }
    }
    return QStringLiteral("a control");
}

// Every input logs itself before it is delivered, so if the program breaks or hangs in the middle
// of one, that input is already the last line. Needs a running program, since the time comes from
// its clock.
void Monkey::log(const QString& line) {
    // Nesting 0 is input from the top; 1 arrived inside the wait of an action it started.
    const QString entry = QStringLiteral("#%1 t=%2 nest %3: %4")
                              .arg(outcome_.events)
                              .arg(t_->clock.ticks())
                              .arg(std::max(depth_ - 1, 0))
                              .arg(line);
    if (options_.trace) {
        std::fprintf(stderr, "soak %u %s\n", options_.seed, qPrintable(entry));
    }
    // Keeps only the newest kRecent lines: the 61st pushes out the first. fail() prints them,
    // whether or not tracing is on.
    recent_.push_back(entry);
    if (recent_.size() > kRecent) {
        recent_.pop_front();
    }
}

// ---- The input itself --------------------------------------------------------------------

void Monkey::click(QPoint at, Qt::MouseButton button, bool twice, const QString& why) {
    // Inputs can arrive while press() has left a button down for a later release. A second click
    // then would be impossible for one hand, so only the pointer moves.
    if (heldButton_) {
        move(at); // one hand, already holding a button down
        return;
    }
    log(QStringLiteral("%1%2%3 click at (%4,%5) on %6")
            .arg(why.isEmpty() ? QString() : why + QStringLiteral(": "))
            .arg(twice ? QStringLiteral("double ") : QString())
            .arg(buttonName(button))
            .arg(at.x())
            .arg(at.y())
            .arg(nameAt(at)));
    // A click on the shown parameters panel is the panel's: it never closes it. Checked for
    // clicks from the top, which reach the program at once.
    TestProgram& p = program();
    // fire() has already raised depth_, so 1 means an input from the top with none under way
    // before it. Deeper ones are not judged.
    const bool onPanel = depth_ == 1 && button == Qt::LeftButton && p.fmParams().isVisible() &&
                         rectOf(&p.fmParams()).contains(at);
    // Named before the click, because afterwards the panel may be gone and the same point would
    // belong to something else.
    const QString target = onPanel ? nameAt(at) : QString();
    if (twice) {
        QTest::mouseDClick(window(), button, {}, at);
    } else {
        QTest::mouseClick(window(), button, {}, at);
    }
    // A program that is closing is exempt, since its panel disappears with it. failed_ is tested
    // because inputs nested in this click may already have reported a failure of their own.
    if (onPanel && !failed_ && !p.loop().isTerminating() && !p.fmParams().isVisible()) {
        fail({QStringLiteral(
                  "a left click at (%1,%2) on %3 inside the shown parameters panel closed it")
                  .arg(at.x())
                  .arg(at.y())
                  .arg(target)},
             Moment::InsideAction);
    }
}

void Monkey::move(QPoint at) {
    log(QStringLiteral("move to (%1,%2) over %3").arg(at.x()).arg(at.y()).arg(nameAt(at)));
    QTest::mouseMove(window(), at);
}

// Press, one move and release as a single input with no test time asked for in between;
// deliverHold() is the one that spreads them over the clock. With a button already held it comes
// down to a move to the end point.
void Monkey::drag(QPoint from, QPoint to) {
    if (heldButton_) {
        move(to);
        return;
    }
    log(QStringLiteral("drag from (%1,%2) on %3 to (%4,%5) on %6")
            .arg(from.x())
            .arg(from.y())
            .arg(nameAt(from))
            .arg(to.x())
            .arg(to.y())
            .arg(nameAt(to)));
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    // The press may have closed the program, whose window then takes no more input.
    if (!program().loop().isTerminating()) {
        QTest::mouseMove(window(), to);
    }
    // Sent in both cases, so that the press always gets its release.
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
}

// Sends one press and release to the main window, which passes it on to whatever has the focus.
// The focused widget is looked up only to name the target in the log, by the point at its centre.
void Monkey::key(int key, Qt::KeyboardModifiers modifiers, const QString& why) {
    const QWidget* focus = QApplication::focusWidget();
    QString target = QStringLiteral("the main window");
    if (focus != nullptr && focus != &program().fmMain()) {
        target = nameAt(rectOf(focus).center());
    }
    log(QStringLiteral("%1key %2%3 to %4")
            .arg(why.isEmpty() ? QString() : why + QStringLiteral(": "))
            .arg(modifierNames(modifiers))
            .arg(keyName(key))
            .arg(target));
    // Taken before the key goes out, since Esc may itself hide the panel. The rule checked below
    // is that a plain Esc with the panel open must not end the game; with a modifier it is not
    // judged.
    const bool panelShown = program().fmParams().isVisible();
    QTest::keyClick(window(), static_cast<Qt::Key>(key), modifiers);
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier && panelShown && !failed_ &&
        program().loop().isTerminating()) {
        fail({QStringLiteral("Esc with the parameters panel shown closed the game")},
             Moment::InsideAction);
    }
}

// Builds the wheel event by hand and sends it straight to the widget under the point. A delta of
// 120 is one notch in Qt's units.
void Monkey::wheel(QPoint at, int delta) {
    log(QStringLiteral("wheel %1 at (%2,%3) over %4")
            .arg(delta)
            .arg(at.x())
            .arg(at.y())
            .arg(nameAt(at)));
    // Drawn controls are not child widgets, so over them, as over bare background, childAt() finds
    // nothing and the main window gets the event.
    QWidget* target = program().fmMain().childAt(at);
    if (target == nullptr) {
        target = &program().fmMain();
    }
    const QPointF local = target->mapFrom(&program().fmMain(), QPointF(at));
    QWheelEvent event(local, target->mapToGlobal(local), {}, {0, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    // Marks the event as if it came from the window system; one sent with sendEvent() otherwise
    // counts as made by the application itself.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
}

// The parameters panel shown, as the pupil opens it with its button; whether it is.
bool Monkey::openParameters(const Event& e) {
    TestProgram& p = program();
    if (!p.fmParams().isVisible() && !p.loop().isTerminating()) {
        click(on(p.fmMain().scene.btParams, e.gx, e.gy), Qt::LeftButton, false,
              QStringLiteral("open the parameters"));
    }
    // Asked afresh, because the click is no guarantee: with a button held it was only a move, and
    // it may have arrived in the middle of an action. Callers that need the panel test the result;
    // others go on and click where its fields are.
    return p.fmParams().isVisible() && !p.loop().isTerminating();
}

// ---- The stream ----------------------------------------------------------------------------

std::uint32_t Monkey::drawDelay() {
    // Mostly quick succession, often the pace of a pupil, now and then a long look.
    const int band = std::uniform_int_distribution<int>(0, 99)(delays_);
    // Both ends are included. The bands below make 55, 33, 10 and 2 percent of the delays, which
    // averages about 232 ms, most of it from the rare long ones.
    const auto between = [this](int low, int high) {
        return static_cast<std::uint32_t>(std::uniform_int_distribution<int>(low, high)(delays_));
    };
    if (band < 55) {
        return between(0, 40);
    }
    if (band < 88) {
        return between(41, 300);
    }
    if (band < 98) {
        return between(301, 1500);
    }
    return between(1501, 6000);
}

Monkey::Event Monkey::draw() {
    // Relative weights, not percentages: they add up to 116.95. Programming has weight 0, so a
    // playful stretch never draws it.
    static const std::vector<std::pair<Kind, double>> kinds{
        {Kind::Panel, 22.5},       {Kind::Guided, 22},      {Kind::Bollard, 4},
        {Kind::Ring, 1.8},         {Kind::Anywhere, 8},     {Kind::Move, 5},
        {Kind::Drag, 2},           {Kind::ScriptList, 5},   {Kind::ScriptButton, 4},
        {Kind::ParamsField, 2},    {Kind::ParamsTyping, 3}, {Kind::SpeedBar, 1.5},
        {Kind::Wheel, 1},          {Kind::GameKey, 12},     {Kind::OtherKey, 6},
        {Kind::Escape, 0.05},      {Kind::AltF4, 0.04},     {Kind::WindowClose, 0.03},
        {Kind::CloseButton, 0.03}, {Kind::Programming, 0},  {Kind::Hold, 6},
        {Kind::SlowDouble, 2},     {Kind::HeldKey, 4},      {Kind::PanelEnter, 1},
        {Kind::PanelEscape, 1},    {Kind::FileDoor, 3},
    };
    // A playful stretch draws from the weights above; a purposeful one mostly plays the
    // game as it is meant to be played, so that tasks get finished and the ship leaves; a
    // programming one mostly records a program that loads the ship, and runs it.
    const auto distribution = [](Mood mood) {
        // Outside playful stretches the favourite gets 80 and everything else 8 percent of its
        // weight. In a purposeful stretch that is 80 against (116.95 - 22) * 0.08, about 7.6, so
        // roughly nine inputs in ten are guided and the rest still disturb them.
        std::vector<double> weights;
        for (const auto& [kind, weight] : kinds) {
            const Kind favourite = mood == Mood::Purposeful ? Kind::Guided : Kind::Programming;
            weights.push_back(mood == Mood::Playful ? weight
                                                    : (kind == favourite ? 80.0 : weight * 0.08));
        }
        return std::discrete_distribution<int>(weights.begin(), weights.end());
    };
    // Looked up by the number of mood_, so the order here must match the order of the Mood values.
    static const std::array<std::discrete_distribution<int>, 3> pickKind{
        distribution(Mood::Playful), distribution(Mood::Purposeful),
        distribution(Mood::Programming)};
    // One chance in kMoodLength per event ends a stretch. The new mood is playful in 45 cases of
    // 100, purposeful in 35 and programming in 20, and may be the same as before.
    if (std::uniform_int_distribution<int>(0, kMoodLength - 1)(events_) == 0) {
        const int next = std::uniform_int_distribution<int>(0, 99)(events_);
        mood_ = next < 45 ? Mood::Playful : (next < 80 ? Mood::Purposeful : Mood::Programming);
    }
    // A copy, because drawing from a distribution is not a const operation and the table is const.
    auto kindOf = pickKind.at(static_cast<std::size_t>(mood_));
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    std::uniform_int_distribution<int> percent(0, 99);

    // Each field is drawn whatever the kind needs. So neither the kind nor anything the program
    // does changes the draws that follow, and the sequence of events depends on the seed alone.
    Event e;
    e.kind = kinds.at(static_cast<std::size_t>(kindOf(events_))).first;
    e.fx = fraction(events_);
    e.fy = fraction(events_);
    e.gx = fraction(events_);
    e.gy = fraction(events_);
    // A general-purpose number from 0 to 1048576. The kinds take remainders of it for choices and
    // shifted bits for times, so that choice and time are not tied to each other.
    e.pick = std::uniform_int_distribution<int>(0, 1 << 20)(events_);
    const int mouse = percent(events_);
    e.button = mouse < 80 ? Qt::LeftButton : (mouse < 95 ? Qt::RightButton : Qt::MiddleButton);
    e.twice = percent(events_) < 10;
    const int mods = percent(events_);
    // One event in ten carries a modifier, never more than one: Shift in 4 percent, Ctrl in 3 and
    // Alt in 3.
    if (mods >= 90) {
        e.modifiers =
            mods < 94 ? Qt::ShiftModifier : (mods < 97 ? Qt::ControlModifier : Qt::AltModifier);
    }
    const int typed = std::uniform_int_distribution<int>(1, 4)(events_);
    for (int i = 0; i < typed; ++i) {
        e.keys.push_back(kTypingKeys.at(static_cast<std::size_t>(
            std::uniform_int_distribution<int>(0, kTypingKeys.size() - 1)(events_))));
    }
    return e;
}

// Schedules the next input on the current program's clock. Each fire() calls it once at most, so a
// program has a single chain of inputs, which startProgram() begins.
void Monkey::arm() {
    t_->clock.schedule(drawDelay(), [this] { fire(); });
}

// One input, from the top or from inside a wait of the program.
void Monkey::fire() {
    // Returns without arming, which ends the chain for this program. run() notices the closed
    // program and starts another.
    if (failed_ || program().loop().isTerminating()) {
        return; // a closing program's waits end by themselves
    }
    const bool streamOver = outcome_.events >= options_.events;
    // With the stream used up and nothing under way the chain may end. If something still waits,
    // inputs go on as settling ones until it has run out.
    if (streamOver && depth_ == 0) {
        return;
    }
    // Must come before the delivery. The input may wait inside the program for as long as no other
    // arrives, and only one that is already scheduled can end that wait.
    arm();
    // Counts inputs since the last one from the top. Nesting alone would not show a program that
    // keeps consuming input without returning, as the depth may stay small all the while.
    if (depth_ == 0) {
        sinceTop_ = 0;
    } else if (++sinceTop_ > kStuckAfter) {
        fail({QStringLiteral("the program has not come back from its actions after %1 inputs")
                  .arg(kStuckAfter)},
             Moment::InsideAction);
        return;
    }

    Event event;
    bool settling = streamOver;
    // An event is drawn and counted even when it is then replaced by a settling click for being
    // too deep, so the stream runs out in a stuck program as well. Once the stream is over nothing
    // is drawn and the count stands still.
    if (!streamOver) {
        event = draw();
        ++outcome_.events;
        settling = depth_ >= kDeepest;
    }
    // Raised around the delivery, so that inputs fired from its waits see themselves as nested.
    // With ten already under way the next one settles, which is why the stack drains instead of
    // growing.
    ++depth_;
    outcome_.deepest = std::max(outcome_.deepest, depth_ - 1);
    if (settling) {
        TestProgram& p = program();
        // A run would go on through its remaining lines, waiting at one after another, so it is
        // stopped with its button. Otherwise a right click on the sky ends the current wait.
        if (p.state().Running && p.fmMain().scene.btExecScript.isEnabled()) {
            click(p.fmMain().scene.btExecScript.geometry().center(), Qt::LeftButton, false,
                  QStringLiteral("settle: stop the run"));
        } else {
            click(kSky, Qt::RightButton, false, QStringLiteral("settle"));
        }
    } else {
        deliver(event);
    }
    --depth_;
    // Lowered first, so that the depth tells whether this was the outermost input: only then is
    // the program back at the top and held to the rules for that moment.
    look(depth_ == 0 ? Moment::AtTop : Moment::InsideAction);
}

// Turns one drawn event into real input. It reads the program's state only now, at delivery, so
// the same event can do different things depending on what is going on.
void Monkey::deliver(const Event& e) {
    TestProgram& p = program();
    controls::Scene& scene = p.fmMain().scene;
    const QRect whole(QPoint(0, 0), app::TfmMain::kClientSize);

    switch (e.kind) {
    case Kind::Panel: {
        const std::array<platform::GraphicControl*, 14> buttons{
            &scene.btParams,   &scene.btRestart,    &scene.btCmdDown,  &scene.btCmdUp,
            &scene.btCmdHook,  &scene.btCmdUnhook,  &scene.btCmdRight, &scene.btCmdLeft,
            &scene.btIncRStep, &scene.btDecRStep,   &scene.btIncLStep, &scene.btDecLStep,
            &scene.btMode,     &scene.btExecScript,
        };
        // The middle button is replaced by the left one here and in several kinds below, which
        // leaves 85 percent left and 15 percent right clicks.
        const auto* button = buttons.at(static_cast<std::size_t>(e.pick) % buttons.size());
        click(within(button->geometry(), e.fx, e.fy),
              e.button == Qt::MiddleButton ? Qt::LeftButton : e.button, e.twice);
        break;
    }
    case Kind::Bollard: {
        // Half of the clicks aim at the bollard's own shape, the others anywhere near it.
        const QPoint at =
            e.pick % 2 == 0 ? on(scene.ImgSnubber, e.fx, e.fy) : within(kBollardArea, e.fx, e.fy);
        click(at, e.button == Qt::MiddleButton ? Qt::LeftButton : e.button, e.twice);
        break;
    }
    case Kind::Ring:
        click(within(kRingArea, e.fx, e.fy),
              e.button == Qt::MiddleButton ? Qt::LeftButton : e.button, e.twice);
        break;
    case Kind::Anywhere:
        click(within(whole, e.fx, e.fy), e.button, e.twice);
        break;
    case Kind::Move:
        move(within(whole, e.fx, e.fy));
        break;
    case Kind::Drag: {
        // Half of the drags start on the control panel, where the buttons follow them.
        const QRect from = e.pick % 2 == 0 ? QRect(QPoint(15, 528), QPoint(785, 589)) : whole;
        drag(within(from, e.fx, e.fy), within(whole, e.gx, e.gy));
        break;
    }
    case Kind::ScriptList:
        click(within(rectOf(p.fmScript().sbScript), e.fx, e.fy),
              e.button == Qt::MiddleButton ? Qt::LeftButton : e.button, e.twice);
        break;
    case Kind::ScriptButton: {
        // Out of twenty, nine go to btDelete, seven to btClear and four to btCloseScript.
        const int which = e.pick % 20;
        const QWidget* button =
            which < 9 ? p.fmScript().btDelete
                      : (which < 16 ? p.fmScript().btClear : p.fmScript().btCloseScript);
        click(within(rectOf(button), e.fx, e.fy), Qt::LeftButton, e.twice && e.pick % 3 == 0);
        break;
    }
    case Kind::ParamsField: {
        openParameters(e);
        const QWidget* field = e.pick % 2 == 0 ? static_cast<QWidget*>(p.fmParams().seBrickCount())
                                               : p.fmParams().seMaxWeight();
        click(within(rectOf(field), e.fx, e.fy), Qt::LeftButton, e.twice);
        break;
    }
    case Kind::ParamsTyping: {
        // Typing needs the fields on screen, so unlike the plain click on a field above it gives
        // up if the panel did not open.
        if (!openParameters(e)) {
            break;
        }
        const QWidget* field = e.pick % 2 == 0 ? static_cast<QWidget*>(p.fmParams().seBrickCount())
                                               : p.fmParams().seMaxWeight();
        // Into the text, clear of the arrows on the right.
        click(within(rectOf(field), 0.1 + 0.4 * e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("type into it"));
        // One to four keys from the typing table. The test is repeated for each, since any of them
        // may set off something in which the program is closed.
        for (const int k : e.keys) {
            if (p.loop().isTerminating()) {
                break;
            }
            key(k, {}, QStringLiteral("typing"));
        }
        break;
    }
    case Kind::SpeedBar:
        openParameters(e);
        click(within(rectOf(p.fmParams().tbSpeed()), e.fx, e.fy), Qt::LeftButton, e.twice);
        break;
    case Kind::Wheel: {
        // Places 1 to 3 lie on the parameters panel, so it is opened for them; place 0 is the
        // script's scroll box and 4 the whole window. The same remainder of five picks the
        // rectangle below.
        if (const int place = e.pick % 5; place >= 1 && place <= 3) {
            openParameters(e);
        }
        const std::array<QRect, 5> places{
            rectOf(p.fmScript().sbScript), rectOf(p.fmParams().seBrickCount()),
            rectOf(p.fmParams().seMaxWeight()), rectOf(p.fmParams().tbSpeed()), whole};
        // The flag for a double click serves as the direction here, so one turn in ten goes the
        // other way.
        wheel(within(places.at(static_cast<std::size_t>(e.pick) % places.size()), e.fx, e.fy),
              e.twice ? -120 : 120);
        break;
    }
    case Kind::GameKey: {
        static const std::array kGameKeys{
            int(Qt::Key_Left),  int(Qt::Key_Left),  int(Qt::Key_Left),   int(Qt::Key_Right),
            int(Qt::Key_Right), int(Qt::Key_Right), int(Qt::Key_Up),     int(Qt::Key_Up),
            int(Qt::Key_Down),  int(Qt::Key_Down),  int(Qt::Key_Down),   int(Qt::Key_Space),
            int(Qt::Key_Space), int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Return),
            int(Qt::Key_Enter),
        };
        // Repeated entries in the table act as weights. Shift and Ctrl are passed on with the key,
        // Alt is dropped.
        key(kGameKeys.at(static_cast<std::size_t>(e.pick) % kGameKeys.size()),
            e.modifiers.testFlag(Qt::AltModifier) ? Qt::KeyboardModifiers() : e.modifiers);
        break;
    }
    case Kind::OtherKey: {
        const int k = kOtherKeys.at(static_cast<std::size_t>(e.pick) % kOtherKeys.size());
        Qt::KeyboardModifiers modifiers = e.modifiers;
        if (k == Qt::Key_F4 && modifiers.testFlag(Qt::AltModifier)) {
            modifiers |= Qt::ControlModifier; // Alt+F4 alone closes the program: a kind of its own
        }
        key(k, modifiers);
        break;
    }
    case Kind::Guided:
        deliverGuided(e);
        break;
    case Kind::Programming:
        deliverProgramming(e);
        break;
    case Kind::Escape:
        key(Qt::Key_Escape);
        break;
    case Kind::AltF4:
        key(Qt::Key_F4, Qt::AltModifier);
        break;
    case Kind::WindowClose:
        log(QStringLiteral("the window manager closes the main window"));
        window()->close();
        QCoreApplication::processEvents();
        break;
    case Kind::CloseButton:
        click(within(rectOf(scene.btClose), e.fx, e.fy), Qt::LeftButton, false);
        break;
    case Kind::Hold:
        deliverHold(e);
        break;
    case Kind::SlowDouble:
        deliverSlowDouble(e);
        break;
    case Kind::HeldKey:
        deliverHeldKey(e);
        break;
    case Kind::FileDoor:
        deliverFileDoor(e);
        break;
    case Kind::PanelEnter:
        if (openParameters(e)) {
            key(Qt::Key_Return, {}, QStringLiteral("with the parameters shown"));
        }
        break;
    case Kind::PanelEscape:
        if (openParameters(e)) {
            // Often with a line of the notepad clicked first, so that its list has the keys.
            if (p.fmScript().isVisible() && e.pick % 2 == 0) {
                const QRect list = rectOf(p.fmScript().lbScript);
                click(within(list, e.gx, 0.05 + 0.2 * e.gy), Qt::LeftButton, false,
                      QStringLiteral("a line of the notepad"));
            }
            key(Qt::Key_Escape, {}, QStringLiteral("with the parameters shown"));
        }
        break;
    }
}

// ---- Input with a person's timing ------------------------------------------------------------

void Monkey::later(std::uint32_t ms, std::function<void()> part) {
    // Remembers which program the part belongs to, as the hand's plan of press, move and release
    // makes sense only there. Parts are not events: they draw nothing from the stream and are not
    // counted.
    TestProgram* now = t_.get();
    t_->clock.schedule(ms, [this, now, part = std::move(part)] {
        // A program closed meanwhile took the hand's input with it.
        if (failed_ || t_.get() != now || program().loop().isTerminating()) {
            return;
        }
        // The same bracket as in fire(): a part is an input like any other, may wait and have
        // others nested in it, and is followed by the checks.
        ++depth_;
        part();
        --depth_;
        look(depth_ == 0 ? Moment::AtTop : Moment::InsideAction);
    });
}

// The first half of a click. The caller must schedule the matching release(), since clicks and
// drags are only moves until heldButton_ is cleared.
void Monkey::press(QPoint at, Qt::MouseButton button, int delayMs) {
    log(QStringLiteral("%1 press at (%2,%3) on %4")
            .arg(buttonName(button))
            .arg(at.x())
            .arg(at.y())
            .arg(nameAt(at)));
    // Set before the press is sent, because the press may start an action whose waits let other
    // inputs in, and those have to find the button held.
    heldButton_ = button;
    TestProgram& p = program();
    // Remembers that this press is on the button of a script that is running. It too is worked out
    // beforehand, since the press itself may end the run.
    stopPressed_ = button == Qt::LeftButton && p.state().Running &&
                   p.fmMain().controlAt(at) == &p.fmMain().scene.btExecScript;
    QTest::mousePress(window(), button, {}, at, delayMs);
}

void Monkey::release(QPoint at, Qt::MouseButton button) {
    log(QStringLiteral("%1 release at (%2,%3) on %4")
            .arg(buttonName(button))
            .arg(at.x())
            .arg(at.y())
            .arg(nameAt(at)));
    heldButton_.reset();
    // However long it was held, a press that stopped the run never runs the program again.
    const bool wasRunning = program().state().Running;
    // True only if the press hit the stop button and the run has ended since. It stays set while
    // the release is delivered, so a look() from an input nested in it that finds the program
    // running again reports a failure.
    releasingStop_ = stopPressed_ && !wasRunning;
    stopPressed_ = false;
    QTest::mouseRelease(window(), button, {}, at);
    releasingStop_ = false;
}

// A press held for up to a second while the program goes on: on a button, the bollard, the
// ring, the run's stop button or anywhere.
void Monkey::deliverHold(const Event& e) {
    if (heldButton_) {
        move(within(QRect(QPoint(0, 0), app::TfmMain::kClientSize), e.fx, e.fy));
        return;
    }
    controls::Scene& scene = program().fmMain().scene;
    const std::array<const platform::GraphicControl*, 9> targets{
        &scene.btExecScript, &scene.btCmdDown,   &scene.btCmdRight,
        &scene.btRestart,    &scene.ImgSnubber,  &scene.ImgRing,
        &scene.btParams,     &scene.btCmdUnhook, &scene.btMode,
    };
    // Nine of twelve holds go to a listed control and three anywhere. With a pick of 20000 the
    // remainder is 8, btMode, and the time is 20000 >> 4 = 1250, modulo 1001, so 249 ms.
    const int which = e.pick % 12;
    const QPoint at = which < static_cast<int>(targets.size())
                          ? on(*targets.at(static_cast<std::size_t>(which)), e.fx, e.fy)
                          : within(QRect(QPoint(0, 0), app::TfmMain::kClientSize), e.fx, e.fy);
    const Qt::MouseButton button = e.button == Qt::MiddleButton ? Qt::LeftButton : e.button;
    const auto heldMs = static_cast<std::uint32_t>((e.pick >> 4) % 1001);
    // Now and then the hand slides off before letting go.
    const QPoint off =
        e.twice ? within(QRect(QPoint(0, 0), app::TfmMain::kClientSize), e.gx, e.gy) : at;
    press(at, button);
    if (off != at) {
        // Halfway through the hold, so the release comes at a place other than the press. If the
        // two points happen to be equal no move is needed.
        later(heldMs / 2, [this, off] { move(off); });
    }
    later(heldMs, [this, off, button] { release(off, button); });
}

// Two clicks on one spot, 150 to 600 ms apart: a double click if quick enough.
void Monkey::deliverSlowDouble(const Event& e) {
    if (heldButton_) {
        move(within(QRect(QPoint(0, 0), app::TfmMain::kClientSize), e.fx, e.fy));
        return;
    }
    controls::Scene& scene = program().fmMain().scene;
    const std::array<const platform::GraphicControl*, 6> targets{
        &scene.btCmdDown,  &scene.btCmdUp, &scene.btRestart,
        &scene.ImgSnubber, &scene.ImgRing, &scene.btParams,
    };
    const QPoint at =
        on(*targets.at(static_cast<std::size_t>(e.pick) % targets.size()), e.fx, e.fy);
    // The first release comes after 0 to 120 ms and the second press after 150 to 600, so at least
    // 30 ms lie between them. With a pick of 1000 the release is at 125 % 121 = 4 ms and the press
    // at 150 + 31 = 181.
    const auto firstUp = static_cast<std::uint32_t>((e.pick >> 3) % 121);
    const auto gap = std::max<std::uint32_t>(firstUp + 30,
                                             150 + static_cast<std::uint32_t>((e.pick >> 5) % 451));
    press(at, Qt::LeftButton);
    later(firstUp, [this, at] { release(at, Qt::LeftButton); });
    later(gap, [this, at, gap, firstUp] {
        // Another input may have pressed a button in the meantime. Then the second click is left
        // out altogether, its release included, so that the other hold is not cut short.
        if (!heldButton_) {
            // The test clock does not make real time pass, so QTest is told to wait out the gap
            // since the first release as well.
            press(at, Qt::LeftButton, static_cast<int>(gap - firstUp));
            later(60, [this, at] { release(at, Qt::LeftButton); });
        }
    });
}

// A key held down: after half a second it repeats every 33 ms until it is let go.
void Monkey::deliverHeldKey(const Event& e) {
    static const std::array kHeldKeys{
        int(Qt::Key_Left),   int(Qt::Key_Right),  int(Qt::Key_Right), int(Qt::Key_Up),
        int(Qt::Key_Down),   int(Qt::Key_Down),   int(Qt::Key_Space), int(Qt::Key_Space),
        int(Qt::Key_Return), int(Qt::Key_Escape),
    };
    std::size_t index = static_cast<std::size_t>(e.pick) % kHeldKeys.size();
    // Esc is one entry in ten and kept in one case of seven, so about one held key in seventy; the
    // others become Left.
    if (kHeldKeys.at(index) == Qt::Key_Escape && e.pick % 7 != 0) {
        index = 0; // Esc held down closes the game: rarely
    }
    const int k = kHeldKeys.at(index);
    // Only one key is held at a time. During a hold this event is a plain stroke of another key,
    // as with a second finger.
    if (heldKey_) {
        key(k, {}, QStringLiteral("while another is held"));
        return;
    }
    const auto heldMs = static_cast<std::uint32_t>((e.pick >> 4) % 1501);
    heldKey_ = k;
    log(QStringLiteral("key %1 down, held %2 ms").arg(keyName(k)).arg(heldMs));
    QTest::keyPress(window(), static_cast<Qt::Key>(k));
    // All repeats are planned at once. A key held for 600 ms repeats at 500, 533, 566 and 599; one
    // held for 500 or less not at all. The longest hold, 1500 ms, gives 31.
    for (std::uint32_t at = 500; at < heldMs; at += 33) {
        later(at, [this, k] {
            log(QStringLiteral("key %1 repeats").arg(keyName(k)));
            // The last argument marks the press as an automatic repeat, so the program can tell it
            // from a new stroke.
            QTest::simulateEvent(window(), true, k, {}, QString(), true);
        });
    }
    later(heldMs, [this, k] {
        log(QStringLiteral("key %1 up").arg(keyName(k)));
        // Cleared before the release goes out, so that an input arriving in a wait of the release
        // can already hold a key again.
        heldKey_.reset();
        QTest::keyRelease(window(), static_cast<Qt::Key>(k));
    });
}

void Monkey::deliverFileDoor(const Event& e) {
    TestProgram& p = program();
    // Half of the events try the notepad's buttons: multiples of four save, the other even numbers
    // open. If the button is hidden or a mouse button is held, the event goes on to the keyboard
    // shortcut.
    if (e.pick % 2 == 0) {
        const QWidget* button =
            e.pick % 4 == 0 ? p.fmScript().btSaveScript : p.fmScript().btOpenScript;
        if (button->isVisible() && !heldButton_) {
            // Pressed, and let go a moment later on the same spot.
            const QPoint at = within(rectOf(button), 0.3 + 0.4 * e.fx, 0.3 + 0.4 * e.fy);
            press(at, Qt::LeftButton);
            later(static_cast<std::uint32_t>((e.pick >> 3) % 400),
                  [this, at] { release(at, Qt::LeftButton); });
            return;
        }
    }
    // Another key is being held; a shortcut on top of it would overwrite heldKey_ and confuse the
    // two releases.
    if (heldKey_) {
        return;
    }
    // Ctrl first, the letter a moment later, both let go apart.
    const int letter = e.pick % 3 == 0 ? Qt::Key_O : Qt::Key_S;
    // Ctrl is down alone for 40 to 339 ms, during which other inputs may arrive, and the letter
    // for 90 ms more.
    const auto gap = static_cast<std::uint32_t>(40 + (e.pick >> 4) % 300);
    heldKey_ = Qt::Key_Control;
    log(QStringLiteral("key Ctrl down, then %1").arg(keyName(letter)));
    QTest::keyPress(window(), Qt::Key_Control);
    later(gap, [this, letter] {
        log(QStringLiteral("key Ctrl+%1 down").arg(keyName(letter)));
        QTest::keyPress(window(), static_cast<Qt::Key>(letter), Qt::ControlModifier);
    });
    later(gap + 90, [this, letter] {
        log(QStringLiteral("key Ctrl+%1 up, then Ctrl").arg(keyName(letter)));
        heldKey_.reset();
        // QTest lets go of the given modifiers after the letter, so this one call also releases
        // Ctrl.
        QTest::keyRelease(window(), static_cast<Qt::Key>(letter), Qt::ControlModifier);
    });
}

// Called for each file dialog at the moment it shows. The rule is that one may open only while the
// program is idle: no action, no script run and no message waiting for an answer.
void Monkey::dialogShown() {
    ++outcome_.dialogs;
    TestProgram& p = program();
    if (p.state().BusyDepth > 0 || p.state().Running || p.inputWait().isPending()) {
        fail({QStringLiteral("a file dialog opened while an action, a run or a message was "
                             "under way")},
             Moment::InsideAction);
    }
}

// While an action or a run is under way the pupil mostly waits, answering the messages, but
// now and then reaches for what works at any moment: the bollard, Enter, the run's stop
// button, the restart button and the ring.
void Monkey::deliverImpatience(const Event& e) {
    controls::Scene& scene = program().fmMain().scene;
    TestProgram& p = program();
    // With everything on board, one input in four tries to send the ship off at once, by Return or
    // by the bollard in equal parts, although an action is still going on.
    if (p.state().InPort && p.world().AllLoaded() && e.pick % 4 == 0) {
        if (e.pick % 8 == 0) {
            key(Qt::Key_Return, {}, QStringLiteral("impatient, all aboard"));
        } else {
            click(on(scene.ImgSnubber, e.fx, e.fy), Qt::LeftButton, false,
                  QStringLiteral("impatient, all aboard, cast off"));
        }
        return;
    }
    // Of a thousand, 940 only end the current wait, 50 go to the bollard, 5 to the restart button,
    // 3 are Return, 1 holds the stop button and 1 asks for a new task. Restarting must stay rare,
    // or hardly any task would be finished.
    const int r = e.pick % 1000;
    if (r < 940) {
        click(kSky, Qt::RightButton, false, QStringLiteral("wait"));
    } else if (r < 990) {
        click(on(scene.ImgSnubber, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("impatient, cast off"));
    } else if (r < 995) {
        click(on(scene.btRestart, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("impatient, start again"));
    } else if (r < 998) {
        key(Qt::Key_Return, {}, QStringLiteral("impatient"));
    } else if (r < 999) {
        if (heldButton_) {
            return;
        }
        // Held as long as a child holds it: now and then through the end of the run.
        const QPoint at = on(scene.btExecScript, e.fx, e.fy);
        log(QStringLiteral("impatient, stop, held"));
        press(at, Qt::LeftButton);
        later(static_cast<std::uint32_t>((e.pick >> 10) % 3000),
              [this, at] { release(at, Qt::LeftButton); });
    } else {
        click(on(scene.ImgRing, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("impatient, new task"));
    }
}

// What a pupil who knows the game would do next: take the nearest crate on the quay to the
// lighter hold, send the ship off when all is aboard, and ask for the next task.
void Monkey::deliverGuided(const Event& e) {
    TestProgram& p = program();
    const model::GameState& s = p.state();
    const model::World& h = p.world();
    controls::Scene& scene = p.fmMain().scene;
    const QString why = QStringLiteral("guided");

    // Gives one input per call and works out anew each time what the state asks for. Nothing is
    // remembered between calls, so it finds its way again after other inputs have interfered. The
    // order of the tests matters: an open panel, then an action under way, come before any play.
    if (p.fmParams().isVisible()) {
        click(kSky, Qt::LeftButton, false, QStringLiteral("guided, close the parameters"));
        return;
    }
    if (s.Running || s.BusyDepth > 0) {
        deliverImpatience(e);
        return;
    }
    if (!s.InPort) {
        // Out of port the blinking ring is what offers a next task. If it does not blink, starting
        // again is the only way on.
        if (p.fmMain().RingBlinkTimer.isEnabled()) {
            click(on(scene.ImgRing, e.fx, e.fy), Qt::LeftButton, false,
                  QStringLiteral("guided, new task"));
        } else {
            click(on(scene.btRestart, e.fx, e.fy), Qt::LeftButton, false,
                  QStringLiteral("guided, start again"));
        }
        return;
    }
    // The crane commands below are meant to be carried out, so recording is switched off first.
    if (p.rules().mode() == rules::Mode::Recording) {
        click(on(scene.btMode, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("guided, stop recording"));
        return;
    }
    if (h.AllLoaded()) {
        // Now and then the hook goes down once more first, and the ship is sent off while it
        // is still on its way.
        if (!h.HookLowered() && e.pick % 3 == 0) {
            key(Qt::Key_Down, {}, QStringLiteral("guided, all aboard, lower once more"));
            return;
        }
        click(on(scene.ImgSnubber, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("guided, cast off"));
        return;
    }

    const Model model = Model::of(h);
    // A carried crate decides the direction: with one on the hook the goal is a hold, without one
    // it is the nearest pile.
    const int target = h.Carried() ? model.lighterHold() : model.nearestPile();
    if (target == 0) { // a crate is lost: the task cannot be finished
        click(on(scene.btRestart, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("guided, start again"));
        return;
    }

    Command command = Command::Down;
    // The crane travels only with the hook up. Starting at column 1 with a crate there, successive
    // calls give Down, Grab, Up, Right until the hold is reached, then Down and Release.
    if (h.CranePos() == target) {
        command =
            !h.HookLowered() ? Command::Down : (h.Carried() ? Command::Release : Command::Grab);
    } else if (h.HookLowered()) {
        command = Command::Up;
    } else {
        command = target > h.CranePos() ? Command::Right : Command::Left;
    }

    if (e.pick % 2 == 0) {
        switch (command) {
        case Command::Down:
            key(Qt::Key_Down, {}, why);
            break;
        case Command::Up:
            key(Qt::Key_Up, {}, why);
            break;
        case Command::Grab:
        case Command::Release:
            key(Qt::Key_Space, {}, why);
            break;
        case Command::Right:
            key(Qt::Key_Right, {}, why);
            break;
        case Command::Left:
            key(Qt::Key_Left, {}, why);
            break;
        }
        return;
    }
    const auto press = [&](const platform::GraphicControl& button) {
        click(on(button, e.fx, e.fy), Qt::LeftButton, false, why);
    };
    switch (command) {
    case Command::Down:
        press(scene.btCmdDown);
        break;
    case Command::Up:
        press(scene.btCmdUp);
        break;
    case Command::Grab:
        press(scene.btCmdHook);
        break;
    case Command::Release:
        press(scene.btCmdUnhook);
        break;
    case Command::Right:
        // A move by button covers the set number of columns, so a step above 1 could carry the
        // crane past its goal. It is first brought down, one click per call.
        press(p.rules().rightStep() == 1 ? scene.btCmdRight : scene.btDecRStep);
        break;
    case Command::Left:
        press(p.rules().leftStep() == 1 ? scene.btCmdLeft : scene.btDecLStep);
        break;
    }
}

std::vector<std::pair<int, int>> Monkey::planLoading() {
    // Plays the whole loading through on a copy. Each entry is a command and its step, 0 for those
    // that do not move the crane. From column 1, hook up, with a single crate there and empty
    // holds, the plan is Down, Grab, Up, Right by 5, Down, Release, Up.
    Model m = Model::of(program().world());
    std::vector<std::pair<int, int>> plan;
    // Brings the crane to a column with the hook down, leaving out what is not needed: already
    // there with the hook lowered, it adds nothing.
    const auto moveTo = [&](int column) {
        if (m.lowered && column != m.pos) {
            plan.emplace_back(model::cmdUp, 0);
            m.lowered = false;
        }
        if (column != m.pos) {
            plan.emplace_back(column > m.pos ? model::cmdRight : model::cmdLeft,
                              std::abs(column - m.pos));
            m.pos = column;
        }
        if (!m.lowered) {
            plan.emplace_back(model::cmdDown, 0);
            m.lowered = true;
        }
    };
    for (;;) {
        // If the crane already carries a crate at the start, the plan begins by putting that one
        // down. The loop ends because each round takes a crate from columns 1 to 3 and puts it in
        // a hold, which is never one of those.
        if (!m.carried) {
            const int pile = m.nearestPile();
            if (pile == 0) {
                break;
            }
            moveTo(pile);
            plan.emplace_back(model::cmdGrab, 0);
            auto& bricks = m.columns.at(static_cast<std::size_t>(pile));
            m.carried = bricks.back();
            bricks.pop_back();
        }
        const int hold = m.lighterHold();
        moveTo(hold);
        plan.emplace_back(model::cmdRelease, 0);
        // The crate is added to the copy with its weight, so the next choice of the lighter hold
        // takes it into account.
        m.columns.at(static_cast<std::size_t>(hold)).push_back(*m.carried);
        m.carried.reset();
    }
    if (m.lowered) {
        plan.emplace_back(model::cmdUp, 0);
    }
    return plan;
}

// A pupil writing a program: plans the loading from the scene as it stands, records it
// line by line with the control panel, setting the steps of the moves, and runs it.
void Monkey::deliverProgramming(const Event& e) {
    TestProgram& p = program();
    const model::GameState& s = p.state();
    controls::Scene& scene = p.fmMain().scene;
    script::TfmScript& window = p.fmScript();

    if (p.fmParams().isVisible() || s.Running || s.BusyDepth > 0 || !s.InPort) {
        // The plan was made for the scene as it stood; anything that acts on the harbour may have
        // changed that, so it is thrown away and made afresh later.
        plan_.clear();
        deliverGuided(e); // closes the panel, waits, or asks for the next task
        return;
    }
    if (plan_.empty()) {
        plan_ = planLoading();
        recorded_ = 0;
        if (plan_.empty()) {
            deliverGuided(e); // all aboard: cast off
            return;
        }
    }
    const auto press = [&](const platform::GraphicControl& button, const char* why) {
        click(on(button, e.fx, e.fy), Qt::LeftButton, false,
              QStringLiteral("programming, %1").arg(QLatin1String(why)));
    };
    // Like deliverGuided(), each call gives one input, but here plan_ and recorded_ carry the
    // progress from call to call.
    if (p.rules().mode() == rules::Mode::Direct && recorded_ < plan_.size()) {
        press(scene.btMode, "record");
        return;
    }
    // Only before the first line: an older script is cleared so that the planned lines do not end
    // up behind it.
    if (recorded_ == 0 && !window.store().ScriptIsEmpty() && window.isVisible()) {
        click(rectOf(window.btClear).center(), Qt::LeftButton, false,
              QStringLiteral("programming, a new program"));
        return;
    }
    if (recorded_ >= plan_.size()) {
        press(scene.btExecScript, "run");
        plan_.clear();
        return;
    }
    const auto [code, step] = plan_.at(recorded_);
    // One click per call brings the step nearer, and the move itself is recorded only once it
    // matches. A planned move by 5 with the step at 1 is thus preceded by clicks on btIncRStep.
    if (code == model::cmdRight && p.rules().rightStep() != step) {
        press(p.rules().rightStep() < step ? scene.btIncRStep : scene.btDecRStep, "set the step");
        return;
    }
    if (code == model::cmdLeft && p.rules().leftStep() != step) {
        press(p.rules().leftStep() < step ? scene.btIncLStep : scene.btDecLStep, "set the step");
        return;
    }
    // Looked up by the command's code, so the order must match the values of the model's commands:
    // down, up, grab, release, right, left.
    const std::array<const platform::GraphicControl*, 6> buttons{
        &scene.btCmdDown,   &scene.btCmdUp,    &scene.btCmdHook,
        &scene.btCmdUnhook, &scene.btCmdRight, &scene.btCmdLeft};
    press(*buttons.at(static_cast<std::size_t>(code)), "next line");
    ++recorded_;
}

// ---- The checks ----------------------------------------------------------------------------

void Monkey::look(Moment moment) {
    // Runs after every input and counts events by comparing with what the last call saw, so a
    // state that lasts over many inputs is counted once, when it begins. Once a failure is
    // reported it does nothing, so the report keeps the first cause.
    if (failed_) {
        return;
    }
    TestProgram& p = program();
    if (p.state().Running && !wasRunning_) {
        ++outcome_.runs;
    }
    // Tested while release() is still delivering, as only then is the flag set; the check reaches
    // it through an input nested in that release.
    if (releasingStop_ && p.state().Running) {
        fail({QStringLiteral(
                 "the release of a press that stopped the run started the program again")},
             Moment::InsideAction);
        return;
    }
    wasRunning_ = p.state().Running;
    const bool ringBlinks = p.fmMain().RingBlinkTimer.isEnabled();
    if (ringBlinks && !ringWasBlinking_) {
        ++outcome_.sailed;
    }
    ringWasBlinking_ = ringBlinks;
    // A tilt of two or more to either side counts as capsized.
    const bool heeled = std::abs(p.world().Tilt()) >= 2;
    if (heeled && !wasHeeled_) {
        ++outcome_.capsized;
    }
    wasHeeled_ = heeled;
    const std::size_t lost = p.world().LostBricks().size();
    // Only growth is added, while lostBefore_ also follows the list down when it is emptied: going
    // from 0 to 2, to 0 and to 1 makes three lost crates.
    if (lost > lostBefore_) {
        outcome_.lostBricks += static_cast<int>(lost - lostBefore_);
    }
    lostBefore_ = lost;

    const QStringList broken = brokenInvariants(p, moment);
    if (!broken.isEmpty()) {
        fail(broken, moment);
    }
}

void Monkey::fail(const QStringList& broken, Moment moment) {
    // Set before anything else, since fire(), later() and look() test it and then do nothing while
    // the program unwinds from the close at the end.
    failed_ = true;
    outcome_.passed = false;
    QString report =
        QStringLiteral("seed %1: after input #%2, at test time %3 ms, %4:\n")
            .arg(options_.seed)
            .arg(outcome_.events)
            .arg(t_->clock.ticks())
            .arg(moment == Moment::AtTop
                     ? QStringLiteral("back at the top")
                     : QStringLiteral("%1 input(s) under way, each inside the last one's wait")
                           .arg(depth_));
    for (const QString& rule : broken) {
        report += QStringLiteral("  broken: %1\n").arg(rule);
    }
    report += QStringLiteral("the inputs before it, oldest first:\n");
    for (const QString& line : recent_) {
        report += QStringLiteral("  %1\n").arg(line);
    }
    // The event count at the moment of failure is enough for a replay: the same seed draws the
    // same inputs up to that one.
    report += QStringLiteral("replay: SOAK_SEED=%1 SOAK_EVENTS=%2 (SOAK_TRACE=1 lists every input)")
                  .arg(options_.seed)
                  .arg(outcome_.events);
    outcome_.report = report;
    std::fprintf(stderr, "soak: %s\n", qPrintable(report));
    // Closing unwinds whatever is under way, so that the soak can stop.
    program().fmMain().close();
}

// ---- The programs --------------------------------------------------------------------------

void Monkey::startProgram() {
    // A program started again reads the settings its predecessor saved on closing.
    QByteArray settings;
    bool saved = false;
    // Empty on the first call. The old settings are read while the old program still exists,
    // because it knows the path, and it is destroyed before its successor is built, so two never
    // live side by side.
    if (t_) {
        outcome_.testTimeMs += t_->clock.ticks();
        QFile file(t_->settingsPath());
        if (file.open(QIODevice::ReadOnly)) {
            settings = file.readAll();
            saved = true;
        }
        t_.reset();
    }
    const auto seed = static_cast<std::uint32_t>(programs_());
    t_ = std::make_unique<TestProgram>(seed, false);
    // The system's file dialogs, remembering their folder beside the settings file.
    t_->programFiles().setChooser(std::make_unique<app::DialogFileChooser>(
        t_->folder.filePath(QStringLiteral("folders.ini"))));
    // Written after the new program is made, whose path is a different question from the old
    // one's, and before its window is shown. If there was no file to read, none is written.
    if (saved) {
        QFile file(t_->settingsPath());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(settings);
        }
    }
    ++outcome_.programs;
    log(QStringLiteral("program %1 starts, its tasks drawn from seed %2")
            .arg(outcome_.programs)
            .arg(seed));
    app::TfmMain& main = t_->fmMain();
    main.show();
    // Keys go to the focused widget of the active window, so without activation the key events
    // would prove nothing. The stream is not armed in that case.
    if (!QTest::qWaitForWindowActive(&main)) {
        fail({QStringLiteral("the main window of a new program was not activated")}, Moment::AtTop);
        return;
    }
    // What the hand held and what look() last saw belonged to the old program. Left as they were,
    // a held button would turn every click into a move, and the edges counted by look() would
    // start from the wrong side. The random generators and the mood carry on.
    heldButton_.reset();
    heldKey_.reset();
    stopPressed_ = false;
    wasRunning_ = false;
    ringWasBlinking_ = false;
    wasHeeled_ = false;
    lostBefore_ = 0;
    // The rules must already hold for a fresh program, before its first input.
    look(Moment::AtTop);
    arm();
}

// Plays until the stream is used up or a rule is broken, however many programs that takes, and
// returns the totals. Settings pass from each program to the next, so later ones also start from
// values the earlier play has left.
Monkey::Outcome Monkey::run() {
    startProgram();
    while (!failed_ && outcome_.events < options_.events) {
        if (program().loop().isTerminating()) {
            startProgram();
            continue;
        }
        // Moves the test clock on by 1 to 400 ms. Inputs that fall due are fired from inside this
        // call, and so are the waits they end, which is why it returns only with nothing under
        // way.
        t_->clock.advance(1 + drawDelay() % 400);
        // What the event loop would handle next: input held back by a wait, for one.
        ++depth_;
        // Whatever is handled here may itself start an action and wait, so the depth is raised
        // around it and inputs arriving meanwhile count as nested.
        QCoreApplication::processEvents();
        --depth_;
        look(Moment::AtTop);
    }
    // Adds the last program's time, as startProgram() did for those before it, and destroys the
    // program before the outcome is handed back.
    if (t_) {
        outcome_.testTimeMs += t_->clock.ticks();
        t_.reset();
    }
    return outcome_;
}

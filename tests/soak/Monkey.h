#pragma once

#include "Invariants.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

struct TestProgram;
class QWidget;
class QWindow;

namespace app {
class Program;
}
namespace platform {
class GraphicControl;
}

// Plays the whole game with a seeded stream of random input: clicks, double clicks, drags
// and moves over the main window and its two panels, keys, the wheel and the ways of
// closing the program, each sent through the window system as the pupil's own input would
// come. The stream runs on a timer of the test clock, so input keeps arriving while an
// action waits inside an animation or a message; after every input the program's rules
// are checked. When the program closes, a new one starts with the settings the old one
// saved, and the stream goes on.
class Monkey {
public:
    struct Options {
        std::uint32_t seed = 1;
        // Inputs to send; the actions still under way then run out before the end.
        int events = 2000;
        // Every input to standard error as it is sent.
        bool trace = false;
    };

    struct Outcome {
        bool passed = true;
        // The first broken rule, the inputs that led to it and how to replay them.
        QString report;
        int events = 0;
        int programs = 0;
        // The deepest input: 1 arrived inside a wait of the action another input started.
        int deepest = 0;
        int sailed = 0;
        int capsized = 0;
        int runs = 0;
        int lostBricks = 0;
        // File dialogs opened by the file doors, each answered with Esc.
        int dialogs = 0;
        std::uint64_t testTimeMs = 0;
    };

    explicit Monkey(Options options);
    ~Monkey();
    Q_DISABLE_COPY_MOVE(Monkey)

    Outcome run();

    enum class Kind {
        Panel,
        Bollard,
        Ring,
        Anywhere,
        Move,
        Drag,
        ScriptList,
        ScriptButton,
        ParamsField,
        ParamsTyping,
        SpeedBar,
        Wheel,
        GameKey,
        OtherKey,
        Guided,
        Escape,
        AltF4,
        WindowClose,
        CloseButton,
        Programming,
        // With a person's timing: a button held while the program goes on under it, a slow
        // double click, a key held until it repeats.
        Hold,
        SlowDouble,
        HeldKey,
        // The parameters panel opened, mid-action or not, and then a key for it.
        PanelEnter,
        PanelEscape,
        // Ctrl+S or Ctrl+O as a hand presses them (Ctrl first), or a file button of the
        // notepad; a file dialog that opens is answered with Esc.
        FileDoor,
    };

    // One input as drawn from the seed. Where it lands is worked out when it is sent, from
    // the fractions and the picks, so the stream itself does not depend on the game.
    struct Event {
        Kind kind = Kind::Anywhere;
        Qt::MouseButton button = Qt::LeftButton;
        bool twice = false;
        double fx = 0.5; // where in the target, 0..1 across
        double fy = 0.5;
        double gx = 0.5; // a second point, for drags
        double gy = 0.5;
        int pick = 0;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> keys;
    };

private:
    Event draw();
    std::uint32_t drawDelay();

    void startProgram();
    void arm();
    void fire();
    void deliver(const Event& event);
    void deliverGuided(const Event& event);
    void deliverProgramming(const Event& event);
    void deliverImpatience(const Event& event);
    bool openParameters(const Event& event);
    // Commands (code and step) that load every crate on the quay, from the present scene.
    [[nodiscard]] std::vector<std::pair<int, int>> planLoading();
    void look(Moment moment);
    // Runs a later part of an input (a release, a repeat) `ms` from now, in whatever the
    // program is doing then, and checks the rules after it as after any input.
    void later(std::uint32_t ms, std::function<void()> part);
    void deliverHold(const Event& event);
    void deliverSlowDouble(const Event& event);
    void deliverHeldKey(const Event& event);
    void deliverFileDoor(const Event& event);
    // A file dialog has just shown: it may only when nothing is under way.
    void dialogShown();
    void press(QPoint at, Qt::MouseButton button, int delayMs = -1);
    void release(QPoint at, Qt::MouseButton button);
    void fail(const QStringList& broken, Moment moment);

    // Input through the window system, logged first.
    void click(QPoint at, Qt::MouseButton button, bool twice, const QString& why = {});
    void move(QPoint at);
    void drag(QPoint from, QPoint to);
    void key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& why = {});
    void wheel(QPoint at, int delta);
    void log(const QString& line);

    [[nodiscard]] TestProgram& program();
    [[nodiscard]] QWindow* window();
    // Rectangles and points in the main window's coordinates.
    [[nodiscard]] QRect rectOf(const QWidget* widget);
    [[nodiscard]] static QPoint within(const QRect& rect, double fx, double fy);
    [[nodiscard]] QString nameAt(QPoint at);
    [[nodiscard]] QPoint on(const platform::GraphicControl& control, double fx, double fy);

    Options options_;
    std::mt19937 events_;
    std::mt19937 programs_;
    std::mt19937 delays_;
    class MenuAnswer;
    std::unique_ptr<MenuAnswer> menus_;
    std::unique_ptr<TestProgram> t_;
    Outcome outcome_;
    int depth_ = 0;
    int sinceTop_ = 0;
    bool failed_ = false;
    enum class Mood { Playful, Purposeful, Programming };
    Mood mood_ = Mood::Playful;
    // The program being recorded in a programming stretch, and how much of it is in.
    std::vector<std::pair<int, int>> plan_;
    std::size_t recorded_ = 0;
    std::deque<QString> recent_;
    // The button or key a hand holds down now, if any; presses of another wait for it.
    std::optional<Qt::MouseButton> heldButton_;
    std::optional<int> heldKey_;
    // A press that began on the running program's stop button, and its release under way.
    bool stopPressed_ = false;
    bool releasingStop_ = false;
    std::uint32_t lastTicks_ = 0;

    // For the counts of what happened.
    bool wasRunning_ = false;
    bool ringWasBlinking_ = false;
    bool wasHeeled_ = false;
    std::size_t lostBefore_ = 0;
};

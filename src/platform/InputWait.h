#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QEvent;

namespace platform {

class EventLoop;

// The wait for the pupil's next key press or mouse click. While a wait is pending, an
// application event filter takes the first such input for any window of the program, ends
// the wait, and holds it back (with whatever input follows it) until the wait has
// returned; then it is delivered, once. So a balloon hides before the click that closed it
// reaches its button. A shortcut key ends a wait as any key does, rather than firing past it.
//
// The input that ended a wait goes on until the hand has let go of it: the click's release,
// or the key held while another is pressed (Ctrl, then S). Doors that start something of
// their own ask whether that input is still being made, so that closing a message never
// also opens a dialog.
class InputWait final : public QObject {
    Q_OBJECT
public:
    explicit InputWait(EventLoop& loop);
    ~InputWait() override;
    Q_DISABLE_COPY_MOVE(InputWait)

    // Returns once the pupil has pressed a key or a left or right mouse button; the input is
    // then waiting to be handled. Ends with the silent abort when the program is closing.
    void wait();

    // A key press (not with Alt), or a left or right button press, release or double click.
    static bool endsWait(const QEvent& event);

    // Whether a wait is pending, or its input is still held back.
    [[nodiscard]] bool isPending() const { return waiting_ > 0 || !held_.empty(); }
    // Whether the keys or buttons that ended the last wait are still down, or their last
    // release is being handled.
    [[nodiscard]] bool isEndingInputUnderWay() const { return !ending_.empty() || letGo_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    void deliverHeld();
    // Whether the shortcut override is for the key press that ended the last wait, posted
    // again and not yet delivered.
    [[nodiscard]] bool isEnderOnItsWay(const QEvent& shortcutOverride) const;
    // Follows the keys and buttons of the input that ended the last wait as it is delivered.
    void follow(const QEvent& event, bool endedTheWait);

    EventLoop& loop_;
    int waiting_ = 0;
    std::vector<Held> held_;
    std::vector<const QEvent*> redelivered_;
    // The clone of the input that ended the last wait, until it is delivered.
    const QEvent* ender_ = nullptr;
    // The keys (Qt::Key) and buttons (Qt::MouseButton, negated) of that input still down.
    std::vector<int> ending_;
    // Its last release is being handled; cleared once the event loop moves on.
    bool letGo_ = false;
    QTimer letGoEnds_;
};

} // namespace platform

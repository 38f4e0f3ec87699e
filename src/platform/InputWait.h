#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QEvent;

namespace platform {

class EventLoop;

// The wait for the pupil's next key press or mouse click. While a wait is pending, an
// application event filter takes the first such input for any window of the program, ends
// the wait, and holds it back (with whatever input follows it) until the wait has
// returned; then it is delivered, once. So a balloon hides before the click that closed it
// reaches its button.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Held {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    void deliverHeld();

    EventLoop& loop_;
    int waiting_ = 0;
    std::vector<Held> held_;
    std::vector<const QEvent*> redelivered_;
};

} // namespace platform

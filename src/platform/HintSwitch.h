#pragma once

#include <QObject>

namespace platform {

// The application-wide switch for hints (tooltips): while it is off no window of the
// program shows a hint.
class HintSwitch final : public QObject {
    Q_OBJECT
public:
    HintSwitch();
    ~HintSwitch() override;
    Q_DISABLE_COPY_MOVE(HintSwitch)

    [[nodiscard]] bool isOn() const { return on_; }
    void setOn(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool on_ = true;
};

// Switches the hints off for its lifetime and back on however the scope is left.
class HintsOff {
public:
    explicit HintsOff(HintSwitch& hints) : hints_(hints) { hints_.setOn(false); }
    ~HintsOff() { hints_.setOn(true); }
    Q_DISABLE_COPY_MOVE(HintsOff)

private:
    HintSwitch& hints_;
};

} // namespace platform

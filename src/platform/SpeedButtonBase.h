#pragma once

#include "GraphicControl.h"

namespace platform {

// A button that may belong to a group in which it stays pressed, and keeps its state from the
// mouse; a tab stop of its host, clicked by the host's press keys. Subclasses draw it.
class SpeedButtonBase : public GraphicControl {
public:
    enum class State { Up = 0, Disabled = 1, Pressed = 2, Held = 3 };

    explicit SpeedButtonBase(ControlHost& host);

    [[nodiscard]] State state() const { return state_; }

    [[nodiscard]] const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

    [[nodiscard]] int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int groupIndex) { groupIndex_ = groupIndex; }
    [[nodiscard]] bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allowAllUp) { allowAllUp_ = allowAllUp; }
    [[nodiscard]] bool isDown() const { return down_; }
    void setDown(bool down);

    // Disabled when switched off; held when switched on while down in a group; up otherwise.
    void setEnabled(bool enabled) override;

    void mousePress(Qt::MouseButton button, QPoint local) override;
    void mouseMove(QPoint local) override;
    void mouseRelease(Qt::MouseButton button, QPoint local) override;

    void addAccessibleState(QAccessible::State& state) const override;

protected:
    void setState(State state);
    [[nodiscard]] QString ownText() const override { return caption_.trimmed(); }

private:
    void releaseGroupPartners();

    State state_ = State::Up;
    QString caption_;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
    bool dragging_ = false;
};

} // namespace platform

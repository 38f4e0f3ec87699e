#pragma once

#include <QAccessible>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <functional>

class QPainter;

namespace platform {

class ControlHost;

// A windowless control: it has no window of its own; its host paints it in stacking order
// and routes the pointer to it.
class GraphicControl {
public:
    // Whether a point of the control (in its own coordinates) belongs to it.
    using HitTest = std::function<bool(QPoint)>;

    // A new control goes on top of its host's stacking order.
    explicit GraphicControl(ControlHost& host);
    virtual ~GraphicControl();
    Q_DISABLE_COPY_MOVE(GraphicControl)

    [[nodiscard]] ControlHost& host() const { return host_; }

    [[nodiscard]] QRect geometry() const { return geometry_; }
    [[nodiscard]] int left() const { return geometry_.x(); }
    [[nodiscard]] int top() const { return geometry_.y(); }
    [[nodiscard]] int width() const { return geometry_.width(); }
    [[nodiscard]] int height() const { return geometry_.height(); }
    [[nodiscard]] QRect localRect() const { return {QPoint(0, 0), geometry_.size()}; }
    void setGeometry(const QRect& geometry);
    void move(int left, int top) { setGeometry({QPoint(left, top), geometry_.size()}); }
    void setLeft(int left) { move(left, top()); }
    void setTop(int top) { move(left(), top); }
    void resize(QSize size) { setGeometry({geometry_.topLeft(), size}); }
    void setHeight(int height) { resize({width(), height}); }

    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);

    // Whether Tab stops at the control, so that the keyboard reaches it as the pointer does.
    [[nodiscard]] bool isTabStop() const { return tabStop_; }
    void setTabStop(bool tabStop);
    // A tab stop that is visible and enabled, on a visible host.
    [[nodiscard]] bool canTakeFocus() const;
    // Whether the control holds the keyboard focus: its host has it and has handed it on.
    [[nodiscard]] bool hasFocus() const;

    [[nodiscard]] const QString& hint() const { return hint_; }
    void setHint(const QString& hint) { hint_ = hint; }
    [[nodiscard]] Qt::CursorShape cursor() const { return cursor_; }
    void setCursor(Qt::CursorShape cursor) { cursor_ = cursor; }

    [[nodiscard]] const QFont& font() const { return font_; }
    void setFont(const QFont& font);

    // What assistive technology (a screen reader) is told of the control. A control without a
    // role is scenery and stays out of the accessibility tree.
    [[nodiscard]] QAccessible::Role accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    // The name set for it, or else its own text (a caption, a label's text).
    [[nodiscard]] QString accessibleName() const;
    void setAccessibleName(const QString& name);
    // The description set for it, or else its hint.
    [[nodiscard]] QString accessibleDescription() const;
    void setAccessibleDescription(const QString& description);
    // States beyond visible and enabled (a held button is checked, say).
    virtual void addAccessibleState(QAccessible::State& /*state*/) const {}
    // Tells assistive technology of a change, if any is listening.
    void notifyAccessibility(QAccessible::Event event);
    // Made on first use and kept by Qt's accessibility cache until the control goes.
    [[nodiscard]] QAccessibleInterface* accessibleInterface();

    void setHitTest(HitTest hitTest) { hitTest_ = std::move(hitTest); }
    // Inside the rectangle and accepted by the hit test, if there is one.
    [[nodiscard]] bool acceptsPoint(QPoint local) const;

    void bringToFront();
    // Asks the host to repaint the control's rectangle.
    void update() const;
    // Asks the host to repaint only this part of it (in the control's own coordinates).
    void update(const QRegion& part) const;

    // Painting, with the painter's origin at the control's top-left corner.
    virtual void paint(QPainter& painter) = 0;
    // The part of the rectangle (in the control's own coordinates) that painting covers with
    // opaque colour, so that the host need not paint what lies beneath it there.
    [[nodiscard]] virtual QRect opaqueArea() const { return {}; }

    // The pointer, as routed by the host. A press captures the pointer until the release.
    std::function<void()> onClick;
    std::function<void(Qt::MouseButton)> onMouseDown;
    virtual void mousePress(Qt::MouseButton button, QPoint local);
    virtual void mouseMove(QPoint local);
    virtual void mouseRelease(Qt::MouseButton button, QPoint local);

protected:
    void click();
    // The text the control shows, which names it unless a name is set.
    [[nodiscard]] virtual QString ownText() const { return {}; }

private:
    ControlHost& host_;
    QRect geometry_;
    bool visible_ = true;
    bool enabled_ = true;
    bool tabStop_ = false;
    QString hint_;
    Qt::CursorShape cursor_ = Qt::ArrowCursor;
    QFont font_;
    HitTest hitTest_;
    bool leftPressed_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::NoRole;
    QString accessibleName_;
    QString accessibleDescription_;
    QAccessible::Id accessibleId_ = 0;
};

} // namespace platform

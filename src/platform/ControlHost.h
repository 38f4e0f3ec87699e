#pragma once

#include <QWidget>
#include <vector>

namespace platform {

class GraphicControl;

// A widget that owns no windows for its controls: it paints its windowless controls in
// stacking order (double-buffered, repainting only what changed) and routes the pointer
// to the topmost visible, enabled control that accepts the point.
class ControlHost : public QWidget {
    Q_OBJECT
public:
    explicit ControlHost(QWidget* parent = nullptr);
    ~ControlHost() override;
    Q_DISABLE_COPY_MOVE(ControlHost)

    // The topmost visible, enabled control that accepts the point, or null.
    [[nodiscard]] GraphicControl* controlAt(QPoint pos) const;
    // The control under the pointer, as last seen; null when the pointer is elsewhere.
    [[nodiscard]] GraphicControl* hoveredControl() const { return hovered_; }
    // Bottom first.
    [[nodiscard]] const std::vector<GraphicControl*>& stackingOrder() const { return stack_; }
    [[nodiscard]] int stackIndex(const GraphicControl* control) const;

    // Called by the controls themselves.
    void addControl(GraphicControl* control);
    void removeControl(GraphicControl* control);
    void bringToFront(GraphicControl* control);
    void controlChanged(GraphicControl* control);

    // Queues a left click on the control, at a point where the pointer would reach it, so
    // that it takes the same way as the pupil's own click (a press from a screen reader).
    void postClick(const GraphicControl& control);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateHover(QPoint pos);
    void paintArea(QPainter& painter, const QRect& area);
    // Paints the controls from `first` up that reach into the area.
    void paintFrom(QPainter& painter, const QRect& area,
                   std::vector<GraphicControl*>::const_iterator first);

    std::vector<GraphicControl*> stack_;
    GraphicControl* captured_ = nullptr;
    GraphicControl* hovered_ = nullptr;
    QPoint lastPointer_{-1, -1};
};

} // namespace platform

#pragma once

#include <QWidget>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Announcer;
class GraphicControl;

// A widget that owns no windows for its controls: it paints its windowless controls in
// stacking order (double-buffered, repainting only what changed) and routes the pointer
// to the topmost visible, enabled control that accepts the point. While it has the keyboard
// focus it hands it on to one of its tab stops: Tab and Shift+Tab step through them before
// they leave for the next widget, and the press keys click the one that has it.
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

    // The tab stop that has the focus while the host has it, or null.
    [[nodiscard]] GraphicControl* focusedControl() const { return focused_; }
    // Hands the focus to the control (null: to none of them), as Tab would.
    void setFocusedControl(GraphicControl* control);
    // The order Tab takes through the tab stops; without one, the stacking order.
    void setTabOrder(std::vector<GraphicControl*> order) { tabOrder_ = std::move(order); }
    // The keys that click the focused control, with no modifier held (Space by default). Keys
    // that the window gives another meaning never reach here.
    void setPressKeys(std::vector<int> keys) { pressKeys_ = std::move(keys); }

    // Has a sentence read out by a screen reader, wherever the keyboard focus is.
    void announce(const QString& sentence);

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
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateHover(QPoint pos);
    void paintArea(QPainter& painter, const QRect& area);
    void paintFocusMark(QPainter& painter);
    [[nodiscard]] std::vector<GraphicControl*> tabStops() const;
    // The tab stop after (or before) the focused one; null past the last (or the first).
    [[nodiscard]] GraphicControl* neighbour(bool next) const;
    void moveFocus(GraphicControl* control, bool byKeyboard);
    void updateFocusMark() const;
    // Shows the sentence in the next of the notifications.
    void say(const QString& sentence);
    // Paints the controls from `first` up that reach into the area.
    void paintFrom(QPainter& painter, const QRect& area,
                   std::vector<GraphicControl*>::const_iterator first);

    std::vector<GraphicControl*> stack_;
    GraphicControl* captured_ = nullptr;
    GraphicControl* hovered_ = nullptr;
    QPoint lastPointer_{-1, -1};
    GraphicControl* focused_ = nullptr;
    // The mark shows where the keyboard put the focus, until the pointer is used.
    bool focusMarkShown_ = false;
    bool focusToTell_ = false;
    std::vector<GraphicControl*> tabOrder_;
    std::vector<int> pressKeys_{Qt::Key_Space};
    // The notifications that carry the sentences announced, taken in turn.
    static constexpr std::size_t kAnnouncers = 64;
    std::vector<std::unique_ptr<Announcer>> announcers_;
    std::size_t announced_ = 0;
    // Sentences said while the window was not active (a dialog of its own was closing), told
    // when it is active again; a screen reader passes over a notification of an inactive
    // window. Only the latest few are kept: they say what stands now.
    static constexpr std::size_t kHeldSentences = 4;
    std::deque<QString> held_;
};

} // namespace platform

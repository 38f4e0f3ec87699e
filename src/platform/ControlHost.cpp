#include "ControlHost.h"

#include "AccessibleHost.h"
#include "Announcer.h"
#include "GraphicControl.h"
#include "PostedClick.h"
#include "SilentAbort.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace platform {

ControlHost::ControlHost(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    AccessibleHost::install();
}

ControlHost::~ControlHost() = default;

GraphicControl* ControlHost::controlAt(QPoint pos) const {
    // The topmost first: the stack is kept from the bottom up.
    const auto found = std::find_if(stack_.rbegin(), stack_.rend(), [pos](GraphicControl* control) {
        return control->isVisible() && control->isEnabled() &&
               control->acceptsPoint(pos - control->geometry().topLeft());
    });
    return found == stack_.rend() ? nullptr : *found;
}

namespace {

// A point of the host where the pointer reaches the control: its centre if it can, else the
// first such point row by row; failing that, any point of its own shape.
QPoint clickPoint(const ControlHost& host, const GraphicControl& control) {
    const QRect rect = control.geometry();
    const auto reaches = [&](QPoint pos) { return host.controlAt(pos) == &control; };
    if (reaches(rect.center())) {
        return rect.center();
    }
    std::optional<QPoint> ownShape;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QPoint pos(x, y);
            if (reaches(pos)) {
                return pos;
            }
            if (!ownShape && control.acceptsPoint(pos - rect.topLeft())) {
                ownShape = pos;
            }
        }
    }
    return ownShape.value_or(rect.center());
}

// Posted to a host to tell assistive technology which control has the focus.
QEvent::Type tellFocusEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

void ControlHost::postClick(const GraphicControl& control) {
    postLeftClick(*this, clickPoint(*this, control));
}

int ControlHost::stackIndex(const GraphicControl* control) const {
    const auto it = std::find(stack_.begin(), stack_.end(), control);
    return it == stack_.end() ? -1 : static_cast<int>(it - stack_.begin());
}

void ControlHost::addControl(GraphicControl* control) {
    stack_.push_back(control);
}

void ControlHost::removeControl(GraphicControl* control) {
    std::erase(stack_, control);
    std::erase(tabOrder_, control);
    if (focused_ == control) {
        focused_ = nullptr;
    }
    if (captured_ == control) {
        captured_ = nullptr;
    }
    if (hovered_ == control) {
        hovered_ = nullptr;
    }
    if (control->isVisible()) {
        update(control->geometry());
    }
}

void ControlHost::bringToFront(GraphicControl* control) {
    const auto it = std::find(stack_.begin(), stack_.end(), control);
    if (it == stack_.end() || it + 1 == stack_.end()) {
        return;
    }
    stack_.erase(it);
    stack_.push_back(control);
    control->update();
    controlChanged(control);
}

void ControlHost::controlChanged(GraphicControl* control) {
    // A hidden control lets the focus go; a disabled one keeps its place in the tab order.
    if (control == focused_ && !control->isVisible()) {
        focused_ = nullptr;
    }
    if (rect().contains(lastPointer_)) {
        updateHover(lastPointer_);
    }
}

void ControlHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Each rectangle of the region on its own: clipped to one rectangle, the raster engine
    // copies pictures row by row, where a ragged clip makes it go span by span.
    for (const QRect& area : event->region()) {
        paintArea(painter, area);
    }
}

void ControlHost::paintArea(QPainter& painter, const QRect& area) {
    // Nothing beneath the topmost control that covers rows of the whole area with opaque
    // pixels shows there: those rows are painted from that control up, the rows above and
    // below them on their own. At a ratio that is no whole number a logical row may end
    // between device pixels, so there only a control that covers the whole area counts.
    const qreal ratio = devicePixelRatioF();
    const bool splits = ratio == std::floor(ratio);
    auto covering = stack_.rbegin();
    QRect rows;
    for (; covering != stack_.rend(); ++covering) {
        const GraphicControl* control = *covering;
        if (control->isVisible() && control->geometry().intersects(area)) {
            rows = control->opaqueArea().translated(control->geometry().topLeft()) & area;
            if (rows == area || (splits && !rows.isEmpty() && rows.left() == area.left() &&
                                 rows.right() == area.right())) {
                break;
            }
        }
    }
    if (covering == stack_.rend()) {
        painter.setClipRect(area);
        painter.fillRect(area, palette().button());
        paintFrom(painter, area, stack_.begin());
        return;
    }
    if (rows.top() > area.top()) {
        paintArea(painter, QRect(area.left(), area.top(), area.width(), rows.top() - area.top()));
    }
    painter.setClipRect(rows);
    paintFrom(painter, rows, std::prev(covering.base()));
    if (rows.bottom() < area.bottom()) {
        paintArea(painter, QRect(area.left(), rows.bottom() + 1, area.width(),
                                 area.bottom() - rows.bottom()));
    }
}

void ControlHost::paintFrom(QPainter& painter, const QRect& area,
                            std::vector<GraphicControl*>::const_iterator first) {
    for (auto it = first; it != stack_.end(); ++it) {
        GraphicControl* control = *it;
        if (!control->isVisible() || !area.intersects(control->geometry())) {
            continue;
        }
        painter.save();
        painter.translate(control->geometry().topLeft());
        painter.setClipRect(control->localRect(), Qt::IntersectClip);
        control->paint(painter);
        painter.restore();
    }
    if (focusMarkShown_ && focused_ != nullptr && hasFocus() && focused_->isVisible() &&
        area.intersects(focused_->geometry())) {
        paintFocusMark(painter);
    }
}

// A dotted frame just inside the control, light under dark so that it shows on any picture;
// it stays within the control's rectangle and changes nothing around it.
void ControlHost::paintFocusMark(QPainter& painter) {
    const QRect frame = focused_->geometry().adjusted(2, 2, -3, -3);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

void ControlHost::updateFocusMark() const {
    if (focused_ != nullptr) {
        focused_->update();
    }
}

void ControlHost::announce(const QString& sentence) {
    if (!isActiveWindow()) {
        held_.push_back(sentence);
        if (held_.size() > kHeldSentences) {
            held_.pop_front();
        }
        return;
    }
    say(sentence);
}

void ControlHost::say(const QString& sentence) {
    // A screen reader reads a notification's words when it comes to its notice, which may be
    // many sentences later on a busy machine (Orca reads them then, and passes over a notice
    // of a notification that has shown again since): each sentence has a notification of
    // its own, taken again only after many more.
    const std::size_t next = announced_++ % kAnnouncers;
    if (next == announcers_.size()) {
        announcers_.push_back(std::make_unique<Announcer>(*this));
    }
    announcers_.at(next)->say(sentence);
}

void ControlHost::setFocusedControl(GraphicControl* control) {
    moveFocus(control, true);
}

GraphicControl* ControlHost::neighbour(bool next) const {
    const std::vector<GraphicControl*>& order = tabOrder_.empty() ? stack_ : tabOrder_;
    const auto takes = [](const GraphicControl* control) { return control->canTakeFocus(); };
    const auto at = std::find(order.begin(), order.end(), focused_);
    if (next) {
        const auto from = at == order.end() ? order.begin() : std::next(at);
        const auto found = std::find_if(from, order.end(), takes);
        return found == order.end() ? nullptr : *found;
    }
    const auto from = at == order.end() ? order.rbegin() : std::make_reverse_iterator(at);
    const auto found = std::find_if(from, order.rend(), takes);
    return found == order.rend() ? nullptr : *found;
}

void ControlHost::moveFocus(GraphicControl* control, bool byKeyboard) {
    updateFocusMark();
    focused_ = control;
    focusMarkShown_ = focusMarkShown_ || byKeyboard;
    updateFocusMark();
    // Told after the host's own notice of its focus, which Qt sends once this event is handled.
    if (control != nullptr && !focusToTell_) {
        focusToTell_ = true;
        QCoreApplication::postEvent(this, new QEvent(tellFocusEvent()));
    }
}

bool ControlHost::focusNextPrevChild(bool next) {
    const bool had = hasFocus();
    // From the host itself, before its first stop, Shift+Tab goes back to the widget before it.
    if (had && (focused_ != nullptr || next)) {
        if (GraphicControl* control = neighbour(next)) {
            moveFocus(control, true);
            return true;
        }
    }
    // Past the last tab stop the focus leaves for the next widget; with none to go to, it
    // comes round to the first stop again.
    const bool moved = QWidget::focusNextPrevChild(next);
    if (had && hasFocus()) {
        focused_ = nullptr;
        if (GraphicControl* control = neighbour(next)) {
            moveFocus(control, true);
            return true;
        }
    }
    return moved;
}

void ControlHost::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        updateFocusMark();
        focused_ = nullptr;
        moveFocus(neighbour(event->reason() == Qt::TabFocusReason), true);
    } else if (focused_ != nullptr) {
        moveFocus(focused_, false);
    }
}

void ControlHost::focusOutEvent(QFocusEvent* event) {
    updateFocusMark();
    QWidget::focusOutEvent(event);
}

void ControlHost::keyPressEvent(QKeyEvent* event) {
    const bool pressKey =
        std::find(pressKeys_.begin(), pressKeys_.end(), event->key()) != pressKeys_.end();
    // Only a key aimed at the host itself: one that a child widget let pass is not for it.
    if (pressKey && focused_ != nullptr && hasFocus() && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat() && focused_->isVisible() && focused_->isEnabled()) {
            postClick(*focused_);
        }
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ControlHost::mousePressEvent(QMouseEvent* event) {
    // The pointer's own press hides the focus mark; a click posted for a key keeps it.
    if (event->spontaneous() && focusMarkShown_) {
        focusMarkShown_ = false;
        updateFocusMark();
    }
    runGuarded([&] {
        const QPoint pos = event->position().toPoint();
        GraphicControl* target = controlAt(pos);
        captured_ = target;
        if (target != nullptr) {
            target->mousePress(event->button(), pos - target->geometry().topLeft());
        }
    });
}

void ControlHost::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void ControlHost::mouseMoveEvent(QMouseEvent* event) {
    runGuarded([&] {
        const QPoint pos = event->position().toPoint();
        if (captured_ != nullptr) {
            captured_->mouseMove(pos - captured_->geometry().topLeft());
        }
        updateHover(pos);
    });
}

void ControlHost::mouseReleaseEvent(QMouseEvent* event) {
    runGuarded([&] {
        GraphicControl* target = captured_;
        captured_ = nullptr;
        if (target != nullptr) {
            target->mouseRelease(event->button(),
                                 event->position().toPoint() - target->geometry().topLeft());
        }
    });
}

void ControlHost::leaveEvent(QEvent* event) {
    lastPointer_ = {-1, -1};
    hovered_ = nullptr;
    unsetCursor();
    QWidget::leaveEvent(event);
}

bool ControlHost::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        while (!held_.empty()) {
            say(held_.front());
            held_.pop_front();
        }
    }
    if (event->type() == tellFocusEvent()) {
        focusToTell_ = false;
        if (focused_ != nullptr && hasFocus()) {
            focused_->notifyAccessibility(QAccessible::Focus);
        }
        return true;
    }
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        GraphicControl* control = controlAt(help->pos());
        if (control != nullptr && !control->hint().isEmpty()) {
            QToolTip::showText(help->globalPos(), control->hint(), this, control->geometry());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void ControlHost::updateHover(QPoint pos) {
    lastPointer_ = pos;
    hovered_ = controlAt(pos);
    const Qt::CursorShape shape = hovered_ != nullptr ? hovered_->cursor() : Qt::ArrowCursor;
    if (cursor().shape() != shape) {
        setCursor(shape);
    }
}

} // namespace platform

/*
 * Holds a line count, a selected index and a fixed item height, from which it works out rectangles
 * and hits; text and drawing come from the delegate. Presses and drags pass through pick() and
 * choose() to setItemIndex(), then clicked() tells the owner. Inserting and removing shift the
 * selection with its line and notify assistive technology. The store changes its entries before
 * the count here, so the delegate can answer for each counted line.
 */
#include "ScriptList.h"

#include "AccessibleScriptList.h"
#include "platform/AccessibilityNotice.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace script {

ScriptList::ScriptList(QWidget* parent, ScriptListDelegate& delegate)
    : QWidget(parent), delegate_(delegate) {
    // Qt no longer clears the background, so paintEvent() must fill the whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    AccessibleScriptList::install();
}

void ScriptList::setItemHeight(int height) {
    itemHeight_ = height;
    update();
}

void ScriptList::addItem() {
    insertItem(count());
}

// A selection at or after the new line moves down with its text: with 3 selected, inserting at 2
// makes it 4, inserting at 4 leaves it. The index is not checked.
void ScriptList::insertItem(int index) {
    ++count_;
    if (itemIndex_ >= index) {
        ++itemIndex_;
    }
    update();
    notifyLinesChanged();
}

// Removing the selected line leaves none selected, and clicked() is not emitted; the caller picks
// the next. The index must be valid, since the count drops regardless.
void ScriptList::removeItem(int index) {
    --count_;
    if (itemIndex_ == index) {
        itemIndex_ = -1;
    } else if (itemIndex_ > index) {
        --itemIndex_;
    }
    update();
    notifyLinesChanged();
}

void ScriptList::clear() {
    count_ = 0;
    itemIndex_ = -1;
    update();
    notifyLinesChanged();
}

void ScriptList::notifyLinesChanged() {
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    platform::notifyAccessibility(event);
}

QString ScriptList::itemText(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return delegate_.itemText(index);
}

// Emits no clicked(), so the owner can select lines from code without hearing its own change back.
void ScriptList::setItemIndex(int index) {
    if (index < 0 || index >= count()) {
        index = -1;
    }
    if (index == itemIndex_) {
        return;
    }
    // For −1 the rectangle is empty and nothing is repainted.
    update(itemRect(itemIndex_));
    itemIndex_ = index;
    update(itemRect(itemIndex_));
    if (index >= 0) {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
        QAccessibleEvent event(list->child(index), QAccessible::Selection);
        platform::notifyAccessibility(event);
    }
}

QRect ScriptList::itemRect(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return {0, index * itemHeight_, width(), itemHeight_};
}

int ScriptList::itemAt(QPoint pos) const {
    // Rejecting points outside matters for negative y: −5 / 16 truncates to 0 and would hit the
    // first line.
    if (!rect().contains(pos) || itemHeight_ <= 0) {
        return -1;
    }
    const int index = pos.y() / itemHeight_;
    return index < count() ? index : -1;
}

void ScriptList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPalette& colours = palette();
    // The list keeps its looks when it loses the focus. Disabled while a program runs, it
    // writes its lines in the palette's disabled ink on the same paper, and the running
    // line keeps its highlight.
    const QPalette::ColorGroup lines = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const auto colour = [&](QPalette::ColorRole role) { return colours.color(lines, role); };
    const auto highlight = [&](QPalette::ColorRole role) {
        return colours.color(QPalette::Active, role);
    };
    painter.fillRect(event->rect(), colour(QPalette::Base));
    const int first = std::max(0, event->rect().top() / std::max(1, itemHeight_));
    for (int i = first; i < count(); ++i) {
        const QRect item = itemRect(i);
        if (item.top() > event->rect().bottom()) {
            break;
        }
        const bool selected = i == itemIndex_;
        // Saving and clipping keep one item's painter changes and overdraw away from the next.
        painter.save();
        painter.setClipRect(item);
        painter.setFont(font());
        painter.setPen(selected ? highlight(QPalette::HighlightedText) : colour(QPalette::Text));
        painter.setBrush(selected ? highlight(QPalette::Highlight) : colour(QPalette::Base));
        delegate_.drawItem(painter, i, item);
        painter.restore();
    }
}

void ScriptList::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pick(event->position().toPoint());
    }
}

void ScriptList::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a quick pair as a double click; without this it would select
    // nothing.
    mousePressEvent(event);
}

void ScriptList::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held moves the selection along, as in any list box.
    if (event->buttons().testFlag(Qt::LeftButton) && count() > 0) {
        const int y = std::clamp(event->position().toPoint().y(), 0, count() * itemHeight_ - 1);
        if (itemAt({0, y}) != itemIndex_) {
            pick({0, y});
        }
    }
}

void ScriptList::pick(QPoint pos) {
    // x is dropped, so a drag that strays sideways still counts. Below the last line the selection
    // stays.
    const int index = itemAt({0, pos.y()});
    if (index >= 0) {
        choose(index);
    }
}

void ScriptList::choose(int index) {
    // Does nothing if the line is already selected, yet clicked() still follows.
    setItemIndex(index);
    emit clicked();
}

void ScriptList::keyPressEvent(QKeyEvent* event) {
    emit keyPressed(event);
    // Ignoring after the signal sends the key on to the parent, even if a slot accepted it.
    event->ignore();
}

// Tab and Backtab come to the key handler like every other key.
bool ScriptList::focusNextPrevChild(bool /*next*/) {
    // QWidget tries to move the focus first and calls keyPressEvent() for Tab only when this
    // returns false.
    return false;
}

} // namespace script

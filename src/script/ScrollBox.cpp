/*
 * Scrolls by moving a content widget inside a viewport that clips it. Construction, fitting,
 * resizing and setting the client width all run layoutBars(), which chooses the bars from the
 * stored extent and the box size, sets their ranges and places the content. A bar's value change
 * goes straight to placeContent(). The extent is refreshed only by fitContent(), so changes to the
 * children don't count until it is called.
 */
#include "ScrollBox.h"

#include "PaperScrollBar.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace script {

// content_ takes viewport_ as its parent, so viewport_ must stay declared before it.
ScrollBox::ScrollBox(QWidget* parent)
    : QWidget(parent), viewport_(new QWidget(this)), content_(new QWidget(viewport_)),
      vbar_(new PaperScrollBar(Qt::Vertical, this)),
      hbar_(new PaperScrollBar(Qt::Horizontal, this)) {
    // The square between the two bars keeps the window's face colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    for (QWidget* page : {viewport_, content_}) {
        page->setAutoFillBackground(true);
        page->setBackgroundRole(QPalette::Base);
    }
    for (QScrollBar* bar : {vbar_, hbar_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(8);
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this] { placeContent(); });
    }
    layoutBars();
}

void ScrollBox::fitContent() {
    QSize extent(0, 0);
    for (const QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden() tells whether the child itself is hidden, so fitting works while the box is
        // not on screen.
        if (!child->isHidden()) {
            // QRect's right() is left + width − 1, hence the + 1: a child at 10, 100 wide, reaches
            // 110.
            extent =
                extent.expandedTo({child->geometry().right() + 1, child->geometry().bottom() + 1});
        }
    }
    extent_ = extent;
    content_->resize(extent_);
    layoutBars();
}

int ScrollBox::clientWidth() const {
    return width() - (vbar_->isHidden() ? 0 : kBarExtent);
}

int ScrollBox::clientHeight() const {
    return height() - (hbar_->isHidden() ? 0 : kBarExtent);
}

void ScrollBox::setClientWidth(int width) {
    // Widening may drop the horizontal bar and with it the need for the vertical one: settle.
    for (int pass = 0; pass < 3 && clientWidth() != width; ++pass) {
        resize(width + (vbar_->isHidden() ? 0 : kBarExtent), height());
        // Qt delays the resize event of a hidden widget, so the bars are laid out here for the
        // next pass to read.
        layoutBars();
    }
}

int ScrollBox::verticalPosition() const {
    return vbar_->value();
}

int ScrollBox::verticalRange() const {
    return vbar_->maximum();
}

void ScrollBox::setVerticalPosition(int position) {
    vbar_->setValue(position);
}

void ScrollBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBars();
}

void ScrollBox::wheelEvent(QWheelEvent* event) {
    // The wheel drives the vertical bar if shown, else the horizontal one; with neither, the event
    // is left to the parent.
    QScrollBar* bar = !vbar_->isHidden() ? vbar_ : hbar_;
    if (bar->isHidden()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar, event);
}

void ScrollBox::layoutBars() {
    const QSize box = size();
    // Each bar takes room from the other, so both are tested twice. Content 110 by 95 in a box 100
    // by 100 first needs the horizontal bar; that leaves 84 of height, so the vertical one appears
    // too.
    bool vertical = extent_.height() > box.height();
    bool horizontal = extent_.width() > box.width() - (vertical ? kBarExtent : 0);
    vertical = extent_.height() > box.height() - (horizontal ? kBarExtent : 0);
    horizontal = extent_.width() > box.width() - (vertical ? kBarExtent : 0);
    const QSize client(box.width() - (vertical ? kBarExtent : 0),
                       box.height() - (horizontal ? kBarExtent : 0));

    viewport_->setGeometry({QPoint(0, 0), client});
    vbar_->setGeometry(client.width(), 0, kBarExtent, client.height());
    hbar_->setGeometry(0, client.height(), client.width(), kBarExtent);
    vbar_->setVisible(vertical);
    hbar_->setVisible(horizontal);
    // The range is the part that doesn't fit: 300 in 200 gives 0 to 100. Shrinking it pulls the
    // value back inside.
    vbar_->setRange(0, std::max(0, extent_.height() - client.height()));
    vbar_->setPageStep(std::max(1, client.height()));
    hbar_->setRange(0, std::max(0, extent_.width() - client.width()));
    hbar_->setPageStep(std::max(1, client.width()));
    placeContent();
}

void ScrollBox::placeContent() {
    // A value of 40 puts the content's top at −40, above the viewport's edge.
    content_->move(-hbar_->value(), -vbar_->value());
}

} // namespace script

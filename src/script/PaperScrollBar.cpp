/*
 * Repaints a scroll bar whole while QScrollBar keeps the value, range and pointer handling. The
 * paint handler asks the style where each part lies, then draws track, edge, arrows and thumb in
 * that order. The arrows come from one helper that scales a triangle to its box.
 */
#include "PaperScrollBar.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

namespace script {

namespace {

const QColor kPaper(255, 255, 255);
const QColor kRule(171, 230, 254);
const QColor kRuleDeep(96, 178, 222);
const QColor kInk(0, 32, 96);
const QColor kFadedInk(150, 170, 200);

// A small triangle pointing along `direction` in the middle of `box`.
void drawArrow(QPainter& painter, const QRectF& box, Qt::ArrowType direction, const QColor& ink) {
    // Offsets scale with the shorter side: a 16 by 16 box gives s = 3.52, so an up arrow is about
    // 9.2 wide and 5.3 high.
    const QPointF c = box.center();
    const qreal s = std::min(box.width(), box.height()) * 0.22;
    QPolygonF arrow;
    switch (direction) {
    case Qt::UpArrow:
        arrow << QPointF(c.x() - s * 1.3, c.y() + s * 0.7)
              << QPointF(c.x() + s * 1.3, c.y() + s * 0.7) << QPointF(c.x(), c.y() - s * 0.8);
        break;
    case Qt::DownArrow:
        arrow << QPointF(c.x() - s * 1.3, c.y() - s * 0.7)
              << QPointF(c.x() + s * 1.3, c.y() - s * 0.7) << QPointF(c.x(), c.y() + s * 0.8);
        break;
    case Qt::LeftArrow:
        arrow << QPointF(c.x() + s * 0.7, c.y() - s * 1.3)
              << QPointF(c.x() + s * 0.7, c.y() + s * 1.3) << QPointF(c.x() - s * 0.8, c.y());
        break;
    default:
        arrow << QPointF(c.x() - s * 0.7, c.y() - s * 1.3)
              << QPointF(c.x() - s * 0.7, c.y() + s * 1.3) << QPointF(c.x() + s * 0.8, c.y());
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
}

} // namespace

PaperScrollBar::PaperScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void PaperScrollBar::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionSlider option;
    // The style works out the thumb's place from the range, value and page step in the option, so
    // this must come before the first part().
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
        return QRectF(style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this));
    };
    const bool vertical = orientation() == Qt::Vertical;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPaper);
    // The edge towards the page, ruled like the lines.
    painter.fillRect(vertical ? QRectF(0, 0, 1, height()) : QRectF(0, 0, width(), 1), kRule);

    // With an empty range both tests hold, and both arrows fade.
    const bool atStart = value() <= minimum();
    const bool atEnd = value() >= maximum();
    drawArrow(painter, part(QStyle::SC_ScrollBarSubLine), vertical ? Qt::UpArrow : Qt::LeftArrow,
              atStart ? kFadedInk : kInk);
    drawArrow(painter, part(QStyle::SC_ScrollBarAddLine), vertical ? Qt::DownArrow : Qt::RightArrow,
              atEnd ? kFadedInk : kInk);

    const QRectF thumb = part(QStyle::SC_ScrollBarSlider);
    if (thumb.isEmpty() || maximum() <= minimum()) {
        return;
    }
    // The half pixels centre the one-pixel outline on whole pixels. A vertical thumb 16 wide runs
    // from 3.5 to 13.5, one pixel further from the ruled edge; its radius of 5 makes the ends half
    // circles.
    const QRectF body =
        vertical ? thumb.adjusted(3.5, 1.5, -2.5, -1.5) : thumb.adjusted(1.5, 3.5, -1.5, -2.5);
    const bool held = isSliderDown();
    painter.setPen(QPen(kRuleDeep, 1));
    painter.setBrush(held ? kRuleDeep.lighter(130) : kRule);
    const qreal radius = std::min(body.width(), body.height()) / 2;
    painter.drawRoundedRect(body, radius, radius);
}

} // namespace script

#include "LabelControl.h"

#include <QPainter>

namespace platform {

LabelControl::LabelControl(ControlHost& host) : GraphicControl(host) {
    setAccessibleRole(QAccessible::StaticText);
}

void LabelControl::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
    notifyAccessibility(QAccessible::NameChanged);
}

QString LabelControl::ownText() const {
    QString text = text_;
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void LabelControl::setColor(const QColor& color) {
    color_ = color;
    update();
}

void LabelControl::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void LabelControl::setWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    update();
}

void LabelControl::setTransparent(bool transparent) {
    transparent_ = transparent;
    update();
}

void LabelControl::setBackground(const QColor& background) {
    background_ = background;
    update();
}

void LabelControl::paint(QPainter& painter) {
    if (!transparent_ && background_.isValid()) {
        painter.fillRect(localRect(), background_);
    }
    painter.setFont(font());
    painter.setPen(color_);
    QString shown = text_;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    painter.drawText(localRect(), static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0),
                     shown);
}

} // namespace platform

/*
 * Draws a text label and works out where its lines stand. Every setter stores its value and asks
 * for a repaint, so the layout is not cached but computed again from the current text, font and
 * size. With a positive line spacing, paint draws what lines() breaks up, starting at linesTop();
 * otherwise QPainter wraps and aligns the whole text itself. textRect() goes through lines() and
 * linesTop() in both cases.
 */
#include "LabelControl.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace platform {

namespace {

// A carriage return, alone or before a line feed, breaks the line.
QString withLineFeeds(QString text) {
    // The pair must be replaced first: "a\r\nb" becomes two lines, whereas replacing lone carriage
    // returns first would leave a blank line between them.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

LabelControl::LabelControl(ControlHost& host) : GraphicControl(host) {
    setAccessibleRole(QAccessible::StaticText);
}

void LabelControl::setText(const QString& text) {
    // Setting the same text again causes neither a repaint nor a name change notice to
    // accessibility clients.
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

void LabelControl::setLineSpacing(int pixels) {
    lineSpacing_ = pixels;
    update();
}

QList<LabelControl::Line> LabelControl::lines() const {
    QList<Line> lines;
    for (const QString& paragraph : withLineFeeds(text_).split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        QTextOption option;
        option.setWrapMode(wordWrap_ ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        // An empty paragraph still yields one line here, so blank lines keep their height in the
        // count.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line breaks, so it must be set before textStart() and
            // textLength() are read.
            line.setLineWidth(width());
            const QString text = paragraph.mid(line.textStart(), line.textLength()).trimmed();
            lines.append({text, QFontMetricsF(font()).horizontalAdvance(text)});
        }
        layout.endLayout();
    }
    return lines;
}

int LabelControl::linesTop(int count) const {
    const int spacing = lineSpacing_ > 0 ? lineSpacing_ : QFontMetrics(font()).lineSpacing();
    // Negative when the lines need more than the height: three lines of 20 in a height of 50 leave
    // -10, so centred text starts at -5 and is cut at both ends.
    const int free = height() - count * spacing;
    if (alignment_.testFlag(Qt::AlignVCenter)) {
        return free / 2;
    }
    return alignment_.testFlag(Qt::AlignBottom) ? free : 0;
}

QRect LabelControl::textRect() const {
    const QList<Line> all = lines();
    const int spacing = lineSpacing_ > 0 ? lineSpacing_ : QFontMetrics(font()).lineSpacing();
    qreal widest = 0;
    for (const Line& line : all) {
        widest = std::max(widest, line.width);
    }
    // Rounded up so that a fractional width still fits: 40.2 becomes 41, which centred in a label
    // 100 wide puts left at 29.
    const int w = static_cast<int>(std::ceil(widest));
    int left = 0;
    if (alignment_.testFlag(Qt::AlignHCenter)) {
        left = (width() - w) / 2;
    } else if (alignment_.testFlag(Qt::AlignRight)) {
        left = width() - w;
    }
    const auto count = static_cast<int>(all.size());
    return {left, linesTop(count), w, count * spacing};
}

void LabelControl::paint(QPainter& painter) {
    if (!transparent_ && background_.isValid()) {
        painter.fillRect(localRect(), background_);
    }
    painter.setFont(font());
    painter.setPen(color_);
    if (lineSpacing_ <= 0) {
        painter.drawText(localRect(),
                         static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0),
                         withLineFeeds(text_));
        return;
    }
    // Line by line, each centred in its own band of the chosen spacing.
    const QList<Line> all = lines();
    // Only the horizontal part is kept, since linesTop() has already applied the vertical
    // alignment to the block as a whole.
    const int horizontal = static_cast<int>(alignment_ & Qt::AlignHorizontal_Mask);
    int top = linesTop(static_cast<int>(all.size()));
    for (const Line& line : all) {
        painter.drawText(QRect(0, top, width(), lineSpacing_), horizontal | Qt::AlignVCenter,
                         line.text);
        top += lineSpacing_;
    }
}

} // namespace platform

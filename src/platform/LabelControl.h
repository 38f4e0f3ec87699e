#pragma once

#include "GraphicControl.h"

#include <QColor>

namespace platform {

// A text label; a carriage return in its text starts a new line.
class LabelControl : public GraphicControl {
public:
    explicit LabelControl(ControlHost& host);

    [[nodiscard]] const QString& text() const { return text_; }
    void setText(const QString& text);
    [[nodiscard]] const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wordWrap);
    // An opaque label fills its rectangle with the background colour first.
    void setTransparent(bool transparent);
    void setBackground(const QColor& background);
    // The distance from one line of wrapped text to the next; 0 keeps the font's own, which
    // for a face made to stack accents is far taller than plain Cyrillic needs.
    void setLineSpacing(int pixels);
    // Where the text's lines stand in the label, as wide as the widest line.
    [[nodiscard]] QRect textRect() const;

    void paint(QPainter& painter) override;

protected:
    [[nodiscard]] QString ownText() const override;

private:
    struct Line {
        QString text;
        qreal width;
    };
    // The text broken into the lines it is drawn in.
    [[nodiscard]] QList<Line> lines() const;
    [[nodiscard]] int linesTop(int count) const;

    QString text_;
    QColor color_ = Qt::black;
    QColor background_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap_ = false;
    bool transparent_ = false;
    int lineSpacing_ = 0;
};

} // namespace platform

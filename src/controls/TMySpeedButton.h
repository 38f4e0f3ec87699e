#pragma once

#include "platform/SpeedButtonBase.h"

#include <QBrush>
#include <QImage>
#include <QPen>

namespace controls {

// The push button of the control panel and the body of the message balloon: a rounded
// body standing on a rounded shadow, or a glyph showing the whole face, with the caption
// over it. A pressed button loses its shadow and its face moves onto the shadow's place.
class TMySpeedButton : public platform::SpeedButtonBase {
public:
    explicit TMySpeedButton(platform::ControlHost& host);

    [[nodiscard]] const QBrush& Brush() const { return brush_; }
    void SetBrush(const QBrush& brush);
    [[nodiscard]] const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen);
    [[nodiscard]] int RoundX() const { return roundX_; }
    void SetRoundX(int value);
    [[nodiscard]] int RoundY() const { return roundY_; }
    void SetRoundY(int value);
    [[nodiscard]] const QColor& ShadowColor() const { return shadowColor_; }
    void SetShadowColor(const QColor& value);
    [[nodiscard]] int ShadowOffsX() const { return shadowOffsX_; }
    void SetShadowOffsX(int value);
    [[nodiscard]] int ShadowOffsY() const { return shadowOffsY_; }
    void SetShadowOffsY(int value);
    [[nodiscard]] Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment value);

    // The caption's colour (the font's colour).
    void setFontColor(const QColor& color);
    [[nodiscard]] const QColor& fontColor() const { return fontColor_; }

    // 1 to 4 state images side by side, in state order: up, disabled, pressed, held.
    void SetGlyph(const QImage& glyph, int numGlyphs);

    void paint(QPainter& painter) override;

protected:
    virtual void PaintShape(QPainter& painter);
    void PaintGlyph(QPainter& painter);

private:
    template <typename T> void assign(T& field, const T& value);

    QBrush brush_;
    QPen pen_{Qt::black, 1};
    int roundX_ = 10;
    int roundY_ = 10;
    QColor shadowColor_;
    int shadowOffsX_ = 2;
    int shadowOffsY_ = 2;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    QColor fontColor_ = Qt::black;
    QImage glyph_;
    int numGlyphs_ = 1;
};

} // namespace controls

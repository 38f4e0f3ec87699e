/*
 * Paints a button from its state: first a glyph or, without one, a rounded body with its shadow,
 * then the caption on top. The setters only store values and request a repaint, so the look is
 * worked out afresh in paint. The shadow offsets link the parts: they set the shadow's place, the
 * body's size and how far a pressed face and its caption move.
 */
#include "TMySpeedButton.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace controls {

using State = platform::SpeedButtonBase::State;

// The palette colours are copied once, so a later change of palette does not reach an existing
// button.
TMySpeedButton::TMySpeedButton(platform::ControlHost& host)
    : SpeedButtonBase(host), brush_(QApplication::palette().button()),
      shadowColor_(QApplication::palette().color(QPalette::Dark)) {
    resize({75, 25});
}

// Setting an equal value costs no repaint, so callers may set the same look repeatedly.
template <typename T> void TMySpeedButton::assign(T& field, const T& value) {
    if (field == value) {
        return;
    }
    field = value;
    update();
}

void TMySpeedButton::SetBrush(const QBrush& brush) {
    assign(brush_, brush);
}
void TMySpeedButton::SetPen(const QPen& pen) {
    assign(pen_, pen);
}
void TMySpeedButton::SetRoundX(int value) {
    assign(roundX_, value);
}
void TMySpeedButton::SetRoundY(int value) {
    assign(roundY_, value);
}
void TMySpeedButton::SetShadowColor(const QColor& value) {
    assign(shadowColor_, value);
}
void TMySpeedButton::SetShadowOffsX(int value) {
    assign(shadowOffsX_, value);
}
void TMySpeedButton::SetShadowOffsY(int value) {
    assign(shadowOffsY_, value);
}
void TMySpeedButton::SetAlignment(Qt::Alignment value) {
    assign(alignment_, value);
}
void TMySpeedButton::setFontColor(const QColor& color) {
    assign(fontColor_, color);
}

// Repaints without comparing images. A null glyph brings the rounded body back.
void TMySpeedButton::SetGlyph(const QImage& glyph, int numGlyphs) {
    glyph_ = glyph;
    // PaintGlyph divides by this count, so it may not be zero.
    numGlyphs_ = std::max(1, numGlyphs);
    update();
}

namespace {

// A rounded rectangle given by the bounds of the classic primitive (left, top, right,
// bottom): with an outline it covers columns left .. right − 1 and rows top .. bottom − 1;
// a fill alone covers one pixel less to the right and below.
void roundRect(QPainter& painter, int left, int top, int right, int bottom, int roundX, int roundY,
               const QPen& pen, const QBrush& brush) {
    painter.setBrush(brush);
    QRectF shape;
    if (pen.style() == Qt::NoPen) {
        painter.setPen(Qt::NoPen);
        shape = QRectF(left, top, right - left - 1, bottom - top - 1);
    } else {
        painter.setPen(pen);
        // The outline is centred on the shape's edge, so the shape is drawn in by half the pen:
        // from 0 to 73 with a pen of 1 it runs from 0.5 to 72.5, and the stroke fills exactly 0 to
        // 73.
        const qreal half = pen.widthF() / 2;
        shape = QRectF(left + half, top + half, right - left - pen.widthF(),
                       bottom - top - pen.widthF());
    }
    if (roundX <= 0 || roundY <= 0) {
        // Square corners stand on whole pixels: drawn unsmoothed, the outline's corner
        // pixels are whole, as on a plain rectangle.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.drawRect(shape);
        painter.restore();
    } else {
        // The roundings are full widths and heights of the corner ellipse, while Qt takes radii.
        painter.drawRoundedRect(shape, roundX / 2.0, roundY / 2.0);
    }
}

} // namespace

void TMySpeedButton::paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    if (glyph_.isNull()) {
        PaintShape(painter);
    } else {
        PaintGlyph(painter);
    }
    if (caption().isEmpty()) {
        return;
    }
    QRect r = localRect();
    // The caption makes the same move as the pressed body, so the two stay together.
    if (state() == State::Pressed || state() == State::Held) {
        r.translate(shadowOffsX_, shadowOffsY_);
    }
    painter.setFont(font());
    const int flags = static_cast<int>(alignment_) | Qt::AlignVCenter | Qt::TextSingleLine;
    if (state() == State::Disabled) {
        painter.setPen(QColor(255, 255, 255));
        // A white copy one pixel down and right, under the grey text, makes a disabled caption
        // look engraved.
        painter.drawText(r.translated(1, 1), flags, caption());
        painter.setPen(QColor(128, 128, 128));
    } else {
        painter.setPen(fontColor_);
    }
    painter.drawText(r, flags, caption());
}

void TMySpeedButton::PaintShape(QPainter& painter) {
    const int w = width();
    const int h = height();
    const int sx = shadowOffsX_;
    const int sy = shadowOffsY_;
    if (state() == State::Up || state() == State::Disabled) {
        // A pen of 2 moves the body's left and top in by one pixel; a pen of 1, or none, leaves
        // them at 0.
        const int p = pen_.style() == Qt::NoPen ? 1 : pen_.width();
        // The shadow goes first, so the body covers it. The extra 1 makes up for the pixel a fill
        // without outline loses: at 75 × 25 with offsets of 2, the shadow ends at the control's
        // edge and the body covers 73 × 23.
        roundRect(painter, sx, sy, w + 1, h + 1, roundX_, roundY_, Qt::NoPen, shadowColor_);
        roundRect(painter, p - 1, p - 1, w - sx, h - sy, roundX_, roundY_, pen_, brush_);
    } else {
        // The same 73 × 23 body, now starting at (2, 2) where the shadow was.
        roundRect(painter, sx, sy, w, h, roundX_, roundY_, pen_, brush_);
    }
}

void TMySpeedButton::PaintGlyph(QPainter& painter) {
    const qreal ratio = glyph_.devicePixelRatio();
    // Sizes are in logical pixels: a strip of 105 device pixels at ratio 1.25 is 84 wide, so four
    // images are 21 each.
    const int w = static_cast<int>(glyph_.width() / ratio) / numGlyphs_;
    const int h = static_cast<int>(glyph_.height() / ratio);
    // The state's number is the image's index, so the strip has to follow the order of the
    // enumeration.
    const int stateNumber = static_cast<int>(state());
    int i = stateNumber;
    if (i > numGlyphs_ - 1) {
        i = 0;
    }
    // The source rectangle of drawImage counts the image's own pixels, so logical places are
    // scaled back: 42 becomes 52.5 at ratio 1.25.
    const auto device = [ratio](const QRect& r) {
        return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    };
    if (i == stateNumber || state() == State::Up || state() == State::Disabled) {
        painter.drawImage(QRect(0, 0, w, h), glyph_, device(QRect(i * w, 0, w, h)));
    } else {
        // A pressed or held button without an image of its own shows the first one, moved by the
        // shadow offsets and cut by as much at the right and bottom to stay within the frame.
        const QSize cut(w - shadowOffsX_, h - shadowOffsY_);
        painter.drawImage(QRect(QPoint(shadowOffsX_, shadowOffsY_), cut), glyph_,
                          device(QRect(QPoint(0, 0), cut)));
    }
}

} // namespace controls

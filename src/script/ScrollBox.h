#pragma once

#include <QWidget>

class QScrollBar;

namespace script {

// A borderless box that scrolls the children of its content widget, with scroll bars that
// appear where the content does not fit. Unlike a scroll area that catches up on its next
// layout pass, its range and bars follow the content at once, even while it is hidden.
class ScrollBox : public QWidget {
    Q_OBJECT
public:
    // The thickness of either scroll bar.
    static constexpr int kBarExtent = 16;

    explicit ScrollBox(QWidget* parent);

    // The widget whose children scroll; their places are content coordinates.
    [[nodiscard]] QWidget* content() const { return content_; }
    // Takes the extent of the content's children and lays out the bars again. Call it after
    // moving or resizing them.
    void fitContent();

    // The visible part of the content, inside the bars.
    [[nodiscard]] int clientWidth() const;
    [[nodiscard]] int clientHeight() const;
    // Resizes the box so that its visible part is this wide, beside the vertical bar if any.
    void setClientWidth(int width);

    [[nodiscard]] QScrollBar* verticalBar() const { return vbar_; }
    [[nodiscard]] QScrollBar* horizontalBar() const { return hbar_; }
    [[nodiscard]] int verticalPosition() const;
    [[nodiscard]] int verticalRange() const;
    // Brought into 0 .. verticalRange().
    void setVerticalPosition(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layoutBars();
    void placeContent();

    QWidget* viewport_;
    QWidget* content_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
    QSize extent_;
};

} // namespace script

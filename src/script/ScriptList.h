#pragma once

#include <QString>
#include <QWidget>

namespace script {

// The owner of a ScriptList's items: it draws each of them and says what each reads.
class ScriptListDelegate {
public:
    ScriptListDelegate() = default;
    virtual ~ScriptListDelegate() = default;
    Q_DISABLE_COPY_MOVE(ScriptListDelegate)

    // Draws one item into its rectangle. The painter comes set up with the list's font, the
    // text colour as its pen and the background as its brush: the list's own colours, or the
    // highlight colours for the selected item.
    virtual void drawItem(QPainter& painter, int index, const QRect& rect) = 0;
    // The text of an item as the owner draws it.
    [[nodiscard]] virtual QString itemText(int index) const = 0;
};

// An owner-drawn list box of fixed-height items, one of them selected. The pointer selects
// an item; the keyboard never does. The delegate draws every item.
class ScriptList : public QWidget {
    Q_OBJECT
public:
    ScriptList(QWidget* parent, ScriptListDelegate& delegate);

    [[nodiscard]] int itemHeight() const { return itemHeight_; }
    void setItemHeight(int height);

    // The items are the owner's lines: the list keeps only how many there are, and asks the
    // delegate what each reads.
    [[nodiscard]] int count() const { return count_; }
    void addItem();
    void insertItem(int index);
    void removeItem(int index);
    void clear();

    // −1 when no item is selected; an index out of range selects nothing.
    [[nodiscard]] int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // What a line says, read aloud by a screen reader: the delegate's text.
    [[nodiscard]] QString itemText(int index) const;
    // Selects an item as the pupil's click does, telling the owner.
    void choose(int index);

    [[nodiscard]] QRect itemRect(int index) const;
    // The item under a point of the list, or −1.
    [[nodiscard]] int itemAt(QPoint pos) const;

signals:
    // The pupil picked an item with the mouse.
    void clicked();
    // Every key pressed in the list. The list acts on none of them; the key then goes on to
    // the window.
    void keyPressed(QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void pick(QPoint pos);
    // Tells assistive technology that the lines changed.
    void notifyLinesChanged();

    ScriptListDelegate& delegate_;
    int count_ = 0;
    int itemHeight_ = 16;
    int itemIndex_ = -1;
};

} // namespace script

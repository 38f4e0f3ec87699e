#pragma once

#include <QScrollBar>

namespace script {

// A scroll bar drawn in the notepad's own colours: a white track with a ruled edge, a thumb
// in the rules' blue and arrows in the ink of the lines. It keeps the style's places of its
// parts, so that it answers the pointer exactly where it is drawn.
class PaperScrollBar : public QScrollBar {
    Q_OBJECT
public:
    PaperScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace script

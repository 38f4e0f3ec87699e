#pragma once

#include <QWidget>

namespace script {

// The pupil's notepad: a ruled page inside the main window that shows the program.
class TfmScript : public QWidget {
    Q_OBJECT
public:
    explicit TfmScript(QWidget* mainWindow);
};

} // namespace script

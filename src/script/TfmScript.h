#pragma once

#include "ScriptContext.h"

#include <QWidget>

namespace script {

// The pupil's notepad: a ruled page inside the main window that shows the program.
class TfmScript : public QWidget {
    Q_OBJECT
public:
    TfmScript(QWidget* mainWindow, ScriptContext context);

    [[nodiscard]] ScriptContext& context() { return context_; }

private:
    ScriptContext context_;
};

} // namespace script

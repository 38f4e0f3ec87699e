#include "TfmScript.h"

namespace script {

TfmScript::TfmScript(QWidget* mainWindow, ScriptContext context)
    : QWidget(mainWindow), context_(std::move(context)) {
    setFixedSize(150, 463);
    hide();
}

} // namespace script

#include "TfmScript.h"

namespace script {

TfmScript::TfmScript(QWidget* mainWindow) : QWidget(mainWindow) {
    setFixedSize(150, 463);
    hide();
}

} // namespace script

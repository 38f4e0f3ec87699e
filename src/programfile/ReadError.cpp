#include "ReadError.h"

namespace programfile {

QString ReadError::message() const {
    if (line == 0) {
        return reason;
    }
    return QStringLiteral("Помилка у рядку %1:\r%2").arg(QString::number(line), reason);
}

} // namespace programfile

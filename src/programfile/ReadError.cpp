#include "ReadError.h"

#include <QCoreApplication>

namespace programfile {

QString ReadError::message() const {
    if (line == 0) {
        return reason;
    }
    //: Balloon, first line of a fault in a program file; %2 is the fault on the lines below.
    return QCoreApplication::translate("ProgramFile", "Помилка у рядку %1:\r%2")
        .arg(QString::number(line), reason);
}

} // namespace programfile

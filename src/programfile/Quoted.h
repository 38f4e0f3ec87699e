#pragma once

#include <QString>
#include <QStringView>

namespace programfile {

// A piece of the file quoted in a message: «…», cut short so that it fits the balloon,
// with characters that cannot be shown put as '?'.
QString quoted(QStringView text);

} // namespace programfile

#pragma once

#include "ReadError.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <variant>
#include <vector>

namespace programfile {

// The file's UTF-8 text without a byte order mark, or why it is none: too large, not text,
// or in another encoding.
std::variant<QString, ReadError> decodedText(QByteArrayView bytes);

// The lines of the text, whichever of CRLF, LF or CR ends them.
std::vector<QStringView> splitLines(QStringView text);

} // namespace programfile

#include "FileText.h"

#include "Limits.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>

namespace programfile {

namespace {

// Control characters that no text file holds; line ends, tabs and form feeds are text.
bool isBinaryByte(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return (b < 0x20 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r') || b == 0x7f;
}

} // namespace

std::variant<QString, ReadError> decodedText(QByteArrayView bytes) {
    if (bytes.size() > kMaxFileBytes) {
        return ReadError{
            //: Balloon: a file that cannot be a program file.
            0, QCoreApplication::translate("ProgramFile", "Файл завеликий\r(понад %1 КБ).")
                   .arg(kMaxFileBytes / 1024)};
    }
    // Control bytes stand alone in UTF-8, so they are looked for before decoding.
    if (std::any_of(bytes.begin(), bytes.end(), isBinaryByte)) {
        //: Balloon: a file that cannot be a program file.
        return ReadError{0, QCoreApplication::translate("ProgramFile", "Це не текстовий файл.")};
    }
    // Stateless: a sequence cut off at the end of the file is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        //: Balloon: a file that cannot be a program file.
        return ReadError{
            0, QCoreApplication::translate("ProgramFile", "Текст файлу не в\rкодуванні UTF-8.")};
    }
    return text;
}

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines.push_back(text.sliced(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.sliced(start));
    }
    return lines;
}

} // namespace programfile

/*
 * Keeps one folder path as quoted, escaped INI text: writing escapes it, and reading looks for the
 * key inside its group and reverses the escapes. Nothing is cached, so each query opens the file
 * again. A file that does not open, is over the bound or lacks the key gives an empty string.
 */
#include "FolderMemory.h"

#include "files/GameFile.h"

#include <QDir>
#include <QFileInfo>
#include <cctype>

namespace app {

namespace {

const QByteArray kGroup = "[files]";
const QByteArray kKey = "lastFolder=";

// A value as INI files write it: within quotes or not, with \\, \" and \xHHHH escapes.
QString unescaped(QByteArray value) {
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.sliced(1, value.size() - 2);
    }
    QString text;
    // Bytes wait here until an escape or the end, so that a multi-byte UTF-8 character is decoded
    // whole.
    QByteArray plain;
    const auto flush = [&] {
        text += QString::fromUtf8(plain);
        plain.clear();
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            plain += value[i];
            continue;
        }
        const char escaped = value[++i];
        if (escaped != 'x') {
            plain += escaped;
            continue;
        }
        qsizetype end = i + 1;
        while (end < value.size() && end < i + 5 &&
               std::isxdigit(static_cast<unsigned char>(value[end])) != 0) {
            ++end;
        }
        flush();
        text += QChar(value.sliced(i + 1, end - i - 1).toUShort(nullptr, 16));
        i = end - 1;
    }
    flush();
    return text;
}

QByteArray escaped(const QString& text) {
    QByteArray value = "\"";
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') {
            value += '\\';
            value += static_cast<char>(c.unicode());
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // Padded to four digits because the reader takes up to four: a line feed before b
            // becomes \x000ab, read as 000a and then b, while \xab would be read as one character.
            value += "\\x" + QByteArray::number(c.unicode(), 16).rightJustified(4, '0');
        } else {
            value += QString(c).toUtf8();
        }
    }
    return value + '"';
}

} // namespace

QString FolderMemory::folder() const {
    const std::unique_ptr<QFile> file = files::openGameFile(path_);
    if (!file) {
        return {};
    }
    // One byte past the bound tells a file of exactly 16384 bytes, which is accepted, from a
    // longer one.
    const QByteArray bytes = file->read(kMaxBytes + 1);
    if (bytes.size() > kMaxBytes) {
        return {};
    }
    bool inGroup = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            inGroup = trimmed == kGroup;
        } else if (inGroup && trimmed.startsWith(kKey)) {
            return unescaped(trimmed.sliced(kKey.size()));
        }
    }
    return {};
}

void FolderMemory::remember(const QString& folder) const {
    // The parent folder may not exist yet, so it is made before the file inside it.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    files::GameFileReplacement file(path_);
    file.write(kGroup + '\n' + kKey + escaped(folder) + '\n');
    file.commit();
}

} // namespace app

#include "Quoted.h"

#include <QCoreApplication>
#include <algorithm>

namespace programfile {

QString inQuotes(const QString& text) {
    //: Quotation marks around a word or a piece of a file in a balloon message.
    return QCoreApplication::translate("ProgramFile", "«%1»").arg(text);
}

namespace {

// The letters of a long file name's stem kept after the ellipsis.
constexpr qsizetype kStemTail = 3;

// The text cut to `longest` characters with one ellipsis, no half of a surrogate pair and
// no full stop or blank left before the ellipsis.
QString cut(QStringView text, qsizetype longest) {
    if (text.size() <= longest) {
        return text.toString();
    }
    QString shown = text.first(std::max<qsizetype>(longest - 1, 0)).toString();
    if (!shown.isEmpty() && shown.back().isHighSurrogate()) {
        shown.chop(1);
    }
    while (!shown.isEmpty() && (shown.back() == u'.' || shown.back().isSpace())) {
        shown.chop(1);
    }
    return shown + u'…';
}

QString printable(QString text) {
    for (QChar& c : text) {
        if (!c.isPrint() && !c.isSurrogate()) {
            c = u'?';
        }
    }
    return text;
}

} // namespace

QString quoted(QStringView text, qsizetype longest) {
    return inQuotes(printable(cut(text, longest)));
}

QString quotedFileName(QStringView name, qsizetype longest) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // An extension longer than a third of the room is cut like any text.
    if (name.size() <= longest || dot <= 0 || name.size() - dot > longest / 3) {
        return quoted(name, longest);
    }
    // The stem's last letters stay after the ellipsis, so that it never meets the
    // extension's full stop ("…." reads as four dots).
    const QStringView stem = name.first(dot);
    const qsizetype tail = std::min<qsizetype>(kStemTail, stem.size());
    const QString head = cut(stem.first(stem.size() - tail), longest - (name.size() - dot) - tail);
    return inQuotes(printable(head + name.sliced(dot - tail).toString()));
}

} // namespace programfile

#include "Quoted.h"

#include <QCoreApplication>

namespace programfile {

QString inQuotes(const QString& text) {
    //: Quotation marks around a word or a piece of a file in a balloon message.
    return QCoreApplication::translate("ProgramFile", "«%1»").arg(text);
}

QString quoted(QStringView text, qsizetype longest) {
    QString shown = text.toString();
    if (shown.size() > longest) {
        shown.truncate(longest - 1);
        // A cut between the halves of a surrogate pair leaves no half behind.
        if (shown.back().isHighSurrogate()) {
            shown.chop(1);
        }
        shown += u'…';
    }
    for (QChar& c : shown) {
        if (!c.isPrint() && !c.isSurrogate()) {
            c = u'?';
        }
    }
    return inQuotes(shown);
}

} // namespace programfile

#include "Quoted.h"

namespace programfile {

namespace {

// About half the balloon's width.
constexpr qsizetype kLongestQuote = 14;

} // namespace

QString quoted(QStringView text) {
    QString shown = text.toString();
    if (shown.size() > kLongestQuote) {
        shown.truncate(kLongestQuote - 1);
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
    return u'«' + shown + u'»';
}

} // namespace programfile

#include "Vocabulary.h"

namespace programfile {

namespace {

// A Latin letter, once folded, that looks like a Cyrillic one in lower or upper case. The
// map is one-to-one, so two words that differ in Latin letters still differ after it.
QChar cyrillicLookAlike(QChar c) {
    switch (c.unicode()) {
    case u'a':
        return u'а';
    case u'b':
        return u'в';
    case u'c':
        return u'с';
    case u'e':
        return u'е';
    case u'h':
        return u'н';
    case u'i':
        return u'і';
    case u'k':
        return u'к';
    case u'm':
        return u'м';
    case u'o':
        return u'о';
    case u'p':
        return u'р';
    case u't':
        return u'т';
    case u'x':
        return u'х';
    case u'y':
        return u'у';
    default:
        return c;
    }
}

} // namespace

const Vocabulary& Vocabulary::standard() {
    static const Vocabulary words{{
                                      QStringLiteral("Опустити"),
                                      QStringLiteral("Підняти"),
                                      QStringLiteral("Захопити"),
                                      QStringLiteral("Відпустити"),
                                      QStringLiteral("Вправо на "),
                                      QStringLiteral("Вліво на "),
                                      QStringLiteral("Програма:"),
                                      QStringLiteral("початок"),
                                      QStringLiteral("кінець"),
                                  },
                                  QStringLiteral("Задача:")};
    return words;
}

QString matchingForm(QStringView text) {
    QString form = text.toString().simplified().toCaseFolded();
    form.replace(QStringLiteral(" :"), QStringLiteral(":"));
    for (QChar& c : form) {
        c = cyrillicLookAlike(c);
    }
    return form;
}

} // namespace programfile

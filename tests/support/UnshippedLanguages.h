#pragma once

#include "language/Languages.h"

#include <QLocale>
#include <QStringList>

// Locales ("af_ZA") of languages the game does not ship, as many as asked, taken from those
// Qt knows: a translation added to the game never turns a test's "language not shipped"
// into one that ships.
inline QStringList unshippedLocales(int count) {
    const QStringList shipped = language::shipped();
    QStringList found;
    QStringList languages;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString name = locale.name();
        const QString code = name.section(u'_', 0, 0);
        if (code.size() == 2 && name.size() == 5 && !shipped.contains(code) &&
            !languages.contains(code)) {
            languages << code;
            found << name;
        }
        if (found.size() == count) {
            break;
        }
    }
    return found;
}

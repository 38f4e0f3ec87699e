/*
 * Works out which language the game speaks: systemPreference turns the environment into an ordered
 * wish list, shipped lists what the translations folder holds, and choose matches a wish list
 * against such a list. Wishes may be full locale names while available languages are bare codes,
 * so firstMatch shortens each wish before comparing.
 */
#include "Languages.h"

#include "Translation.h"

#include <QDir>
#include <QRegularExpression>

namespace language {

namespace {

// "en" of "en_GB.UTF-8", "en-US" or "en@euro"; empty for "C" and "POSIX".
QString languageOf(const QString& name) {
    // The lookahead demands an end or a separator after the letters, so "posix" gives nothing
    // instead of "pos".
    static const QRegularExpression word(QStringLiteral("^[a-z]{2,3}(?=$|[_.@-])"));
    const QRegularExpressionMatch match = word.match(name.toLower());
    return match.hasMatch() ? match.captured() : QString();
}

} // namespace

QString sourceLanguage() {
    return QStringLiteral("uk");
}

QStringList shipped() {
    QStringList languages{sourceLanguage()};
    const QString prefix = QStringLiteral("kranvik_");
    for (const QString& file :
         QDir(translationsFolder()).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        // Cuts the prefix and the three characters of ".qm": "kranvik_de.qm" gives "de".
        const QString code = file.mid(prefix.size()).chopped(3);
        if (!languages.contains(code)) {
            languages.append(code);
        }
    }
    return languages;
}

QString firstMatch(const QStringList& wanted, const QStringList& available) {
    for (const QString& name : wanted) {
        QString code = languageOf(name);
        if (!code.isEmpty() && available.contains(code)) {
            return code;
        }
    }
    return {};
}

QString choose(const QStringList& wanted, const QStringList& available) {
    const QString match = firstMatch(wanted, available);
    return match.isEmpty() ? sourceLanguage() : match;
}

QStringList systemPreference() {
    QString locale;
    // The first variable that is not empty decides, so LC_ALL=C hides LANG=de_DE.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    if (locale.isEmpty()) {
        return {};
    }
    // LANGUAGE lists languages in order of preference, as gettext reads it, but only under a
    // locale that names a language.
    QStringList wanted;
    if (!languageOf(locale).isEmpty()) {
        wanted = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    }
    // The locale comes last: LANGUAGE=de:fr with LANG=en_GB gives de, fr, en_GB.
    wanted.append(locale);
    return wanted;
}

} // namespace language

// Which language the game speaks, and what every translation must keep of the Ukrainian:
// all of it translated, the same placeholders, line breaks and blanks at the ends.

#include "language/Languages.h"
#include "language/Translation.h"
#include "support/UnshippedLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. Context and source together identify it, as the same source text may
// stand in several contexts.
struct Message {
    QString context;
    QString source;
    QString translation;
    // The type attribute of the translation element; empty on a finished entry, "unfinished" on
    // one still to be done.
    QString type;
    // The translator's own note on the entry (Qt Linguist's "translator comments").
    QString translatorComment;
};

// The messages of a .ts file; a line break written as <byte value="xd"/> is taken as "\r".
std::vector<Message> readMessages(const QString& path) {
    // A file that cannot be opened gives an empty list, just as a malformed one does below, so
    // callers must check that they got messages.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    const auto textOf = [&xml] {
        QString text;
        // Starts on the opening tag and reads up to its closing tag. The end of a nested byte
        // element must not stop it, or the text after a line break would be lost. readElementText
        // is no substitute, since by default it treats a child element as an error.
        while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isStartElement() && xml.name() == u"byte") {
                // The leading x is dropped and the rest read as hexadecimal: "xd" becomes "d",
                // which is 13, the carriage return.
                text += QChar(
                    xml.attributes().value(QStringLiteral("value")).mid(1).toUShort(nullptr, 16));
            }
        }
        return text;
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // A context's name comes before its messages, so it is kept and given to each message
        // until the next name.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Added as soon as the message opens; the elements inside it then fill in back(),
            // which therefore has to exist before any of them is read.
            messages.push_back({context, {}, {}, {}, {}});
        } else if (xml.name() == u"source") {
            messages.back().source = textOf();
        } else if (xml.name() == u"translatorcomment") {
            messages.back().translatorComment = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.back().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.back().translation = textOf();
        }
    }
    // An error discards what was read so far, so half a file is never taken for a whole one.
    return xml.hasError() ? std::vector<Message>{} : messages;
}

// Sorted, because a translation may put the placeholders in another order: "%2 of %1" gives %1,
// %2. Repeats are kept, so using %1 twice differs from using it once. Only one digit after the
// percent sign is taken.
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text)) {
        found.append(match.captured());
    }
    found.sort();
    return found;
}

// Counts the spaces at each end by removing them and comparing lengths: "  a " gives "2|1". Both
// counts go into one string so that a failed comparison shows them together.
QString edgeBlanks(const QString& text) {
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression(u"^ +"_qs)).size();
    const qsizetype trail =
        text.size() - QString(text).remove(QRegularExpression(u" +$"_qs)).size();
    return QStringLiteral("%1|%2").arg(lead).arg(trail);
}

// Looks for the Unicode block U+0400 to U+04FF, which also holds the Ukrainian letters outside the
// basic alphabet range, such as ґ at U+0491.
bool hasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4ff; });
}

} // namespace

// Qt Test runs the slots in the order declared. A slot ending in _data fills the table for the
// slot of the same name, which then runs once for each row.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void choosesTheFirstShippedLanguage_data();
    void choosesTheFirstShippedLanguage();
    void readsTheDesktopsLanguage_data();
    void readsTheDesktopsLanguage();
    void translationSpeaksWhileItLives();
    void everyTranslationIsCompleteAndKeepsItsShape();
    void noTranslationIsLeftAsTheTextItWasCopiedFrom();
};

// Called by Qt Test after each row as well as after each plain test, so the variables one row of
// readsTheDesktopsLanguage sets do not reach the next.
void TestLanguages::cleanup() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        qunsetenv(variable);
    }
}

void TestLanguages::choosesTheFirstShippedLanguage_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, const QStringList& wanted, const char* chosen) {
        QTest::newRow(name) << wanted << QString::fromLatin1(chosen);
    };
    const QStringList other = unshippedLocales(2);
    // Rows below index other[0] and other[1]; a failure here returns before they are reached.
    QCOMPARE(other.size(), 2);
    row("nothing wanted", {}, "uk");
    row("English with a country and encoding", {"en_GB.UTF-8"}, "en");
    row("English as a desktop writes it", {"en-US"}, "en");
    row("a language not shipped, then English", {other[0], "en"}, "en");
    row("Ukrainian before English", {"uk_UA.UTF-8", "en_US"}, "uk");
    // The second entry is cut at the underscore, so a bare language code is tried as well as a
    // full locale. With no match left, the choice falls to Ukrainian.
    row("only languages not shipped", {other[0], other[1].section(u'_', 0, 0)}, "uk");
    row("C and POSIX name no language", {"C", "POSIX", "C.UTF-8"}, "uk");
    row("letter case", {"EN_us"}, "en");
    // The language part has to match as a whole; comparing only the first two letters would choose
    // "en" here.
    row("a word that only begins like a language", {"english"}, "uk");
}

void TestLanguages::choosesTheFirstShippedLanguage() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    QCOMPARE(language::choose(wanted, language::shipped()), chosen);
}

void TestLanguages::readsTheDesktopsLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen");
    const auto row = [](const char* name, const QStringList& environment, const char* chosen) {
        QTest::newRow(name) << environment << QString::fromLatin1(chosen);
    };
    // value(0) gives an empty string for an empty list, which the next check reports, where an
    // index would go out of range.
    const QString other = unshippedLocales(1).value(0).section(u'_', 0, 0);
    QVERIFY(!other.isEmpty());
    row("nothing set", {}, "uk");
    row("LANG", {"LANG=en_US.UTF-8"}, "en");
    // The list's first language does not ship, so the row passes only if the list is split at the
    // colon, searched past its first entry and put before LANG.
    row("LANGUAGE lists before LANG", {"LANGUAGE=" + other + ":en", "LANG=uk_UA.UTF-8"}, "en");
    // LANGUAGE counts only when the locale variables name a real locale, the rule gettext follows;
    // this row and the next pin both ways of lacking one.
    row("LANGUAGE is ignored under the C locale", {"LANGUAGE=en", "LANG=C"}, "uk");
    row("LANGUAGE is ignored without a locale", {"LANGUAGE=en"}, "uk");
    row("LC_ALL over LANG", {"LC_ALL=en_GB.UTF-8", "LANG=uk_UA.UTF-8"}, "en");
    row("LC_MESSAGES over LANG", {"LC_MESSAGES=uk_UA.UTF-8", "LANG=en_US.UTF-8"}, "uk");
    row("an empty LC_ALL counts as unset", {"LC_ALL=", "LANG=en_US.UTF-8"}, "en");
}

void TestLanguages::readsTheDesktopsLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    for (const QString& setting : environment) {
        // split keeps empty parts, so "LC_ALL=" still yields two and sets the variable to an empty
        // value. Every setting needs its equals sign, or parts[1] would not exist.
        const QStringList parts = setting.split(u'=');
        qputenv(parts[0].toLatin1().constData(), parts[1].toLocal8Bit());
    }
    QCOMPARE(language::choose(language::systemPreference(), language::shipped()), chosen);
}

void TestLanguages::translationSpeaksWhileItLives() {
    const QStringList shipped = language::shipped();
    QCOMPARE(shipped.constFirst(), language::sourceLanguage());
    QVERIFY2(shipped.contains(QStringLiteral("en")), qPrintable(shipped.join(u' ')));
    // Lambdas, so that the lookup is made anew at each call and shows which translation is in
    // force at that moment.
    const auto lower = [] { return QCoreApplication::translate("Commands", "Опустити"); };
    // Qt's own words: the Ukrainian of a standard button.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QCOMPARE(lower(), QStringLiteral("Опустити"));
    {
        // It must be a named object: a temporary would be destroyed at the end of its own line,
        // and the translation with it.
        const language::Translation english(QStringLiteral("en"));
        QCOMPARE(lower(), QStringLiteral("Lower"));
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }
    QCOMPARE(lower(), QStringLiteral("Опустити"));
    {
        // The program's own texts are Ukrainian already, so only Qt's button text shows that this
        // object loads anything.
        const language::Translation ukrainian(QStringLiteral("uk"));
        QCOMPARE(lower(), QStringLiteral("Опустити"));
        QCOMPARE(cancel(), QStringLiteral("Скасувати"));
    }
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    // A language that does not ship speaks the source.
    const language::Translation unknown(QStringLiteral("xx"));
    QCOMPARE(lower(), QStringLiteral("Опустити"));
}

// Every message of every .ts in the tree: translated and finished, with the Ukrainian's
// placeholders, line breaks (the balloon's "\r" and the labels' "\n") and blanks at the
// ends, and in a language of Latin letters, no Cyrillic letter left.
void TestLanguages::everyTranslationIsCompleteAndKeepsItsShape() {
    const QDir folder(QStringLiteral(KRANVIK_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("kranvik_*.ts")}, QDir::Files);
    // One less than the shipped languages, as the source language has no .ts file of its own.
    // Adding a .ts without shipping its language fails here.
    QCOMPARE(files.size(), language::shipped().size() - 1);
    for (const QString& file : files) {
        const std::vector<Message> messages = readMessages(folder.filePath(file));
        // Also catches the empty list of an unreadable file, for which the loop below would pass
        // without checking anything.
        QVERIFY2(messages.size() > 100, qPrintable(file));
        for (const Message& m : messages) {
            const QString where = file + QStringLiteral(": ") + m.source;
            QVERIFY2(m.type.isEmpty() && !m.translation.isEmpty(), qPrintable(where));
            QCOMPARE(placeholders(m.translation), placeholders(m.source));
            QCOMPARE(m.translation.count(u'\r'), m.source.count(u'\r'));
            QCOMPARE(m.translation.count(u'\n'), m.source.count(u'\n'));
            QCOMPARE(edgeBlanks(m.translation), edgeBlanks(m.source));
            if (file == QLatin1String("kranvik_en.ts")) {
                QVERIFY2(!hasCyrillic(m.translation), qPrintable(where));
            }
        }
    }
}

// A new language starts as a copy of the English translation: an entry left as the English
// says it is flagged, and so is an English entry left in Ukrainian, unless the translator
// wrote "same as English" in its translator comment (a name or a word that is rightly the
// same, as "Kranvik" is in most languages of Latin letters).
void TestLanguages::noTranslationIsLeftAsTheTextItWasCopiedFrom() {
    const QDir folder(QStringLiteral(KRANVIK_TRANSLATIONS_DIR));
    const std::vector<Message> english = readMessages(folder.filePath(u"kranvik_en.ts"_qs));
    // Without the English entries every lookup below would come back empty, and copied texts in
    // other languages would go unnoticed.
    QVERIFY(!english.empty());
    QHash<QPair<QString, QString>, QString> inEnglish;
    for (const Message& m : english) {
        inEnglish.insert({m.context, m.source}, m.translation);
    }
    QStringList untranslated;
    for (const QString& file : folder.entryList({QStringLiteral("kranvik_*.ts")}, QDir::Files)) {
        const bool isEnglish = file == QLatin1String("kranvik_en.ts");
        for (const Message& m : readMessages(folder.filePath(file))) {
            // An entry missing from the English file gives an empty string here, which matches
            // only an empty translation.
            const QString copiedFrom =
                isEnglish ? m.source : inEnglish.value({m.context, m.source});
            if (m.translation == copiedFrom &&
                !m.translatorComment.contains(u"same as English"_qs, Qt::CaseInsensitive)) {
                // Collected rather than failed at once, so one run lists every entry. The three
                // texts go into a single arg call, so a %1 inside a translation is not itself
                // replaced.
                untranslated << QStringLiteral("%1: %2 «%3»").arg(file, m.context, m.translation);
            }
        }
    }
    QVERIFY2(untranslated.isEmpty(),
             qPrintable(u"left as the text it was copied from:\n"_qs + untranslated.join(u'\n')));
}

// Creates a QCoreApplication, which translators are installed on, but needs no display.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"

/*
 * Reads the same arguments in two passes over one set of options. language() parses without
 * stopping on faults, to settle which language to speak; parse() is strict, may end the program
 * and yields the file. Calling language() first, and putting its answer into effect, lets the help
 * and error texts of parse() come out in that language.
 */
#include "CommandLine.h"

#include "Texts.h"
#include "language/Languages.h"
#include "language/Translation.h"

#include <QCommandLineParser>
#include <cstdio>

namespace app {

namespace {

const QString kLanguageOption = QStringLiteral("lang");

// The options and arguments, their descriptions in the language spoken now.
void describe(QCommandLineParser& parser) {
    // The texts are fetched on each call, so each parser is described in the language of that
    // moment.
    parser.setApplicationDescription(texts::applicationTitle() + u'\n' +
                                     texts::applicationComment());
    parser.addHelpOption();
    parser.addOption({kLanguageOption,
                      texts::languageOption().arg(language::shipped().join(QStringLiteral(", "))),
                      QStringLiteral("language")});
    parser.addPositionalArgument(QStringLiteral("file"), texts::fileArgument(),
                                 QStringLiteral("[file]"));
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    parser.process(arguments);
    // Only the first file counts; further ones are ignored, and none leaves the name empty.
    const QStringList files = parser.positionalArguments();
    return {files.isEmpty() ? QString() : files.constFirst()};
}

QString CommandLine::language(const QStringList& arguments, const QStringList& desktopLanguages) {
    QCommandLineParser parser;
    describe(parser);
    // Faults in the rest are told by parse(), in the language chosen here.
    parser.parse(arguments);
    const QStringList available = language::shipped();
    // Settled first, as it is both the answer without --lang and the fallback for a language that
    // is not shipped.
    QString desktops = language::choose(desktopLanguages, available);
    if (!parser.isSet(kLanguageOption)) {
        return desktops;
    }
    const QString asked = parser.value(kLanguageOption);
    if (QString chosen = language::firstMatch({asked}, available); !chosen.isEmpty()) {
        return chosen;
    }
    // Told in the language the game falls back on.
    const language::Translation speaking(desktops);
    std::fprintf(stderr, "%s\n",
                 qPrintable(texts::unknownLanguage().arg(asked, available.join(u", "_qs))));
    return desktops;
}

} // namespace app

#include "CommandLine.h"

#include "app/presentation/Texts.h"
#include "language/Languages.h"
#include "language/Translation.h"

#include <QCommandLineParser>
#include <cstdio>

namespace app {

namespace {

const QString kLanguageOption = QStringLiteral("lang");
const QString kHelpOption = QStringLiteral("help");
const QString kVersionOption = QStringLiteral("version");
const QString kMuteOption = QStringLiteral("mute");

// The options and arguments, described in the language spoken now. Qt's own help and
// version options describe themselves in Qt's words, which not every language has.
void describe(QCommandLineParser& parser) {
    // "-x.kranvik" is one unknown option, told as typed, not nine letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(texts::applicationTitle() + u'\n' +
                                     texts::applicationComment());
    parser.addOption({{QStringLiteral("h"), kHelpOption}, texts::helpOption()});
    parser.addOption({{QStringLiteral("v"), kVersionOption}, texts::versionOption()});
    parser.addOption({kLanguageOption,
                      texts::languageOption().arg(language::shipped().join(QStringLiteral(", "))),
                      texts::languageValueName()});
    parser.addOption({kMuteOption, texts::muteOption()});
    parser.addPositionalArgument(texts::fileArgumentName(), texts::fileArgument(),
                                 u'[' + texts::fileArgumentName() + u']');
}

// The argument as the person typed it that names an unknown option.
QString typed(const QStringList& arguments, const QString& option) {
    for (const QString& argument : arguments.sliced(1)) {
        if (argument.startsWith(u'-') &&
            argument.section(u'=', 0, 0).sliced(argument.startsWith(u"--") ? 2 : 1) == option) {
            return argument.section(u'=', 0, 0);
        }
    }
    return option;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return {Action::Refuse,
                (unknown.isEmpty()
                     ? texts::badArguments()
                     : texts::unknownOption().arg(typed(arguments, unknown.first()))) +
                    u'\n' + texts::seeHelp(),
                {},
                !unknown.isEmpty()};
    }
    if (parser.isSet(kHelpOption)) {
        return {Action::Print, parser.helpText(), {}};
    }
    if (parser.isSet(kVersionOption)) {
        return {Action::Print,
                QStringLiteral("kranvik %1\n").arg(QCoreApplication::applicationVersion()),
                {}};
    }
    const QStringList files = parser.positionalArguments();
    return {.action = Action::Play,
            .text = {},
            .programFile = files.isEmpty() ? QString() : files.constFirst(),
            .mute = parser.isSet(kMuteOption)};
}

int CommandLine::tell() const {
    const bool refused = action == Action::Refuse;
    std::fputs(qPrintable(text + (text.endsWith(u'\n') ? "" : "\n")), refused ? stderr : stdout);
    return refused ? 1 : 0;
}

QString CommandLine::language(const QStringList& arguments, const QStringList& desktopLanguages) {
    QCommandLineParser parser;
    describe(parser);
    const QStringList available = language::shipped();
    QString desktops = language::choose(desktopLanguages, available);
    // The other arguments' faults are told later; a --lang without its value is one of them.
    parser.parse(arguments);
    const QString asked = parser.value(kLanguageOption);
    if (asked.isEmpty()) {
        return desktops;
    }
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

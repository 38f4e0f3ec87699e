#include "CommandLine.h"

#include "Texts.h"

#include <QCommandLineParser>

namespace app {

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(texts::applicationTitle());
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), texts::fileArgument(),
                                 QStringLiteral("[file]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    return {files.isEmpty() ? QString() : files.constFirst()};
}

} // namespace app

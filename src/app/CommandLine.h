#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the game is started with: `kranvik [--lang LANGUAGE] [FILE]`, FILE a program file to
// open.
struct CommandLine {
    QString programFile;

    // Reads the arguments, the program's name first. --help prints the usage and ends the
    // program, as does an unknown option with a message. The usage is in the language
    // spoken by then.
    static CommandLine parse(const QStringList& arguments);

    // The language to speak: the one --lang names, where the game ships it, or else the
    // desktop's. A language the game does not speak is named on the standard error.
    static QString language(const QStringList& arguments, const QStringList& desktopLanguages);
};

} // namespace app

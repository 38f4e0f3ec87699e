#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the game is started with: `kranvik [FILE]`, FILE a program file to open.
struct CommandLine {
    QString programFile;

    // Reads the arguments, the program's name first. --help prints the usage and ends the
    // program, as does an unknown option with a message.
    static CommandLine parse(const QStringList& arguments);
};

} // namespace app

#pragma once

#include <QString>
#include <QStringList>

namespace app {

// What the game is started with: `kranvik [--lang LANGUAGE] [--mute] [FILE]`, FILE a program
// file to open; `--help` and `--version` print and end.
struct CommandLine {
    enum class Action {
        Play,
        // Print the text on the standard output and end: --help, --version.
        Print,
        // Print the text on the standard error and end with a failure: a fault in the arguments.
        Refuse,
    };
    Action action = Action::Play;
    QString text;
    QString programFile;
    // A refusal for an option the game does not know, which may be one of Qt's own
    // (-platform, -style): only the GUI application knows and takes those out.
    bool unknownOption = false;
    // Silent from the start, for this run only (a teacher's demonstration); the choice the
    // game remembers stays as it is.
    bool mute = false;

    // Reads the arguments, the program's name first. Every text is in the language spoken
    // by then, Qt's words in the usage included.
    static CommandLine parse(const QStringList& arguments);

    // The language to speak: the one --lang names, where the game ships it, or else the
    // desktop's. A language the game does not speak is named on the standard error; faults
    // of the arguments are left to parse(), which tells them in the language chosen here.
    static QString language(const QStringList& arguments, const QStringList& desktopLanguages);

    // Prints the text of Print or Refuse where it belongs; the program's exit status.
    [[nodiscard]] int tell() const;
};

} // namespace app

#include "app/presentation/TfmMain.h"
#include "app/wiring/CommandLine.h"
#include "app/wiring/Program.h"
#include "controls/ArtworkCache.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "platform/RealClock.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.kranvik.Kranvik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KRANVIK_VERSION));
    const QStringList arguments = QApplication::arguments();
    // The game's words and Qt's own (the file dialogs' for one) in one language.
    const language::Translation translation(
        app::CommandLine::language(arguments, language::systemPreference()));
    const app::CommandLine commandLine = app::CommandLine::parse(arguments);
    if (commandLine.action != app::CommandLine::Action::Play) {
        const bool refused = commandLine.action == app::CommandLine::Action::Refuse;
        std::fputs(qPrintable(commandLine.text + (commandLine.text.endsWith(u'\n') ? "" : "\n")),
                   refused ? stderr : stdout);
        return refused ? 1 : 0;
    }
    platform::RealClock clock;
    app::Program program(clock, app::Program::clockSeededRandom(),
                         controls::ArtworkCache::standardFolder());
    program.startupFile = commandLine.programFile;
    program.fmMain.show();
    return QApplication::exec();
}

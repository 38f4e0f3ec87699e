#include "app/presentation/TfmMain.h"
#include "app/wiring/CommandLine.h"
#include "app/wiring/Program.h"
#include "controls/ArtworkCache.h"
#include "controls/FontWarmUp.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "platform/RealClock.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QStringLiteral(KRANVIK_VERSION));
    QString language;
    {
        // --help, --version and a fault in the game's own options are told before the GUI
        // application exists, so that they need no display.
        const QCoreApplication words(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        language = app::CommandLine::language(arguments, language::systemPreference());
        const language::Translation translation(language);
        const app::CommandLine commandLine = app::CommandLine::parse(arguments);
        if (commandLine.action == app::CommandLine::Action::Print ||
            (commandLine.action == app::CommandLine::Action::Refuse &&
             !commandLine.unknownOption)) {
            return commandLine.tell();
        }
    }
    controls::FontWarmUp fonts;
    QApplication application(argc, argv);
    fonts.finish();
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.kranvik.Kranvik"));
    // The game's words and Qt's own (the file dialogs' for one) in one language.
    const language::Translation translation(language);
    // Read again without the options the GUI application took for itself.
    const app::CommandLine commandLine = app::CommandLine::parse(QApplication::arguments());
    if (commandLine.action != app::CommandLine::Action::Play) {
        return commandLine.tell();
    }
    platform::RealClock clock;
    app::Program program(clock, app::Program::clockSeededRandom(),
                         controls::ArtworkCache::standardFolder());
    program.startupFile = commandLine.programFile;
    program.mutedForThisRun = commandLine.mute;
    program.hearAfterFirstFrame();
    program.fmMain.show();
    return QApplication::exec();
}

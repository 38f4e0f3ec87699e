#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/TfmMain.h"
#include "controls/ArtworkCache.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "platform/RealClock.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.kranvik.Kranvik"));
    const QStringList arguments = QApplication::arguments();
    // The game's words and Qt's own (the file dialogs' for one) in one language.
    const language::Translation translation(
        app::CommandLine::language(arguments, language::systemPreference()));
    const app::CommandLine commandLine = app::CommandLine::parse(arguments);
    platform::RealClock clock;
    app::Program program(clock, app::Program::clockSeededRandom(),
                         controls::ArtworkCache::standardFolder());
    program.startupFile = commandLine.programFile;
    program.fmMain.show();
    return QApplication::exec();
}

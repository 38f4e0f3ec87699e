#include "app/CommandLine.h"
#include "app/Program.h"
#include "app/TfmMain.h"
#include "controls/ArtworkCache.h"
#include "platform/RealClock.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ua.kranvik.Kranvik"));
    // Qt's own words, in the file dialogs for one, speak the game's language.
    QTranslator qtWords;
    if (qtWords.load(QLocale(QLocale::Ukrainian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtWords);
    }
    const app::CommandLine commandLine = app::CommandLine::parse(QApplication::arguments());
    platform::RealClock clock;
    app::Program program(clock, app::Program::clockSeededRandom(),
                         controls::ArtworkCache::standardFolder());
    program.startupFile = commandLine.programFile;
    program.fmMain.show();
    return QApplication::exec();
}

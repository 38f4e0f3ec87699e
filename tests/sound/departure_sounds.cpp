// The departure's sounds played as the game plays them, through the player, the sound device
// it loads and the mute choice from the command line and the remembered file, for
// tools/check-sound to record from a real sound server.
//   departure_sounds [--mute]    (the game's own options; $XDG_CONFIG_HOME/kranvik/sound.ini)
// Ends with 0 once the horn and the cheer have played, 2 when no device could be loaded or
// its sounds were not loaded within 10 s.

#include "app/wiring/CommandLine.h"
#include "sound/DeviceLoader.h"
#include "sound/MuteMemory.h"
#include "sound/Player.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const app::CommandLine line = app::CommandLine::parse(QCoreApplication::arguments());
    if (line.action != app::CommandLine::Action::Play) {
        std::fputs(qPrintable(line.text), stderr);
        return 1;
    }
    sound::Player player;
    player.setMuted(line.mute || sound::MuteMemory(sound::MuteMemory::standardPath()).muted());
    sound::DeviceLoader loader(player);
    QObject::connect(&loader, &sound::DeviceLoader::finished, [&](bool withDevice) {
        if (!withDevice) {
            std::fputs("departure_sounds: no sound device\n", stderr);
            QCoreApplication::exit(2);
            return;
        }
        // The sounds load in the background, in the first moments of a game; then the
        // horn as the rope is cast off, and the cheer as the ship sails.
        const auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        auto* poll = new QTimer(&player);
        QObject::connect(poll, &QTimer::timeout, [&player, poll, waited] {
            if (!player.isReady()) {
                if (waited->hasExpired(10000)) {
                    std::fputs("departure_sounds: the sounds did not load\n", stderr);
                    QCoreApplication::exit(2);
                }
                return;
            }
            poll->stop();
            player.play(sound::Sound::Horn);
            QTimer::singleShot(1200, [&player] { player.play(sound::Sound::Cheer); });
            QTimer::singleShot(2300, [&player] {
                player.stopAll();
                QCoreApplication::quit();
            });
        });
        poll->start(20);
    });
    loader.start();
    return QCoreApplication::exec();
}

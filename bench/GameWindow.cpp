#include "GameWindow.h"

#include "controls/ArtworkCache.h"
#include "model/Columns.h"
#include "model/Commands.h"
#include "platform/SilentAbort.h"
#include "settings/TfmParams.h"
#include "support/CarryAtOnce.h"

#include <QGuiApplication>
#include <QSlider>
#include <array>

namespace bench {

GameWindow::GameWindow(bool cachedArtwork)
    : program_(clock_, app::Program::clockSeededRandom(),
               cachedArtwork ? controls::ArtworkCache::standardFolder() : QString()) {
    program_.settingsPath = folder_.filePath(QStringLiteral("Kranvik.ini"));
    program_.soundChoicePath = folder_.filePath(QStringLiteral("sound.ini"));
    // As the game: where a sound server listens, the device comes after the first frame.
    program_.hearAfterFirstFrame();
}

bool GameWindow::ready() const {
    return program_.game.Activated() &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void GameWindow::pause(int ms) {
    program_.fmParams->setSpeed(0);
    platform::runGuarded([&] { program_.motion.Pause(ms); });
}

bool GameWindow::craneThereAndBack(int columns) {
    const model::World& world = program_.world;
    // Any other start would be refused with a message that waits for the pupil.
    if (world.HookLowered() || world.CranePos() + columns > model::kColumnCount) {
        return false;
    }
    const int start = world.CranePos();
    platform::runGuarded([&] { program_.crane.DoCommand(model::cmdRight, columns); });
    const bool there = world.CranePos() == start + columns;
    platform::runGuarded([&] { program_.crane.DoCommand(model::cmdLeft, columns); });
    return there && world.CranePos() == start;
}

bool GameWindow::loadBalancedShip() {
    app::Game& game = program_.game;
    game.CurrentTask = {{{{4, 2}, {3, 3}, {1, 5}}}};
    game.ResetScene();

    // Each pile is unloaded from its top into the next holds: 2, 4 and 3 go left of the
    // funnel, 3, 5 and 1 right of it.
    constexpr std::array holds{5, 6, 7, 9, 10, 11};
    std::size_t next = 0;
    for (int pile = 1; pile <= 3; ++pile) {
        while (program_.world.column(pile).Count() > 0 && next < holds.size()) {
            carryAtOnce(program_, pile, holds.at(next++));
        }
    }
    return program_.world.Balanced();
}

bool GameWindow::sailAway() {
    platform::runGuarded([&] { program_.mishaps.SailAway(); });
    return !program_.state.InPort &&
           program_.fmMain.scene.ImgBoat.left() >= program_.fmMain.width();
}

} // namespace bench

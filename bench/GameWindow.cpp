#include "GameWindow.h"

#include "controls/ArtworkCache.h"
#include "model/Commands.h"
#include "platform/SilentAbort.h"
#include "settings/TfmParams.h"

#include <QGuiApplication>
#include <QSlider>
#include <array>

namespace bench {

GameWindow::GameWindow(bool cachedArtwork)
    : program_(clock_, app::Program::clockSeededRandom(),
               cachedArtwork ? controls::ArtworkCache::standardFolder() : QString()) {
    program_.settingsPath = folder_.filePath(QStringLiteral("Kranvik.ini"));
}

bool GameWindow::ready() const {
    return program_.game.Activated() &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void GameWindow::pause(int ms) {
    program_.fmParams->tbSpeed->setValue(0);
    platform::runGuarded([&] { program_.motion.Pause(ms); });
}

bool GameWindow::craneThereAndBack(int columns) {
    const harbour::Harbour& harbour = program_.harbour;
    // Any other start would be refused with a message that waits for the pupil.
    if (harbour.HookLowered || harbour.CranePos + columns > model::kColumnCount) {
        return false;
    }
    const int start = harbour.CranePos;
    platform::runGuarded([&] { program_.crane.DoCommand(model::cmdRight, columns); });
    const bool there = harbour.CranePos == start + columns;
    platform::runGuarded([&] { program_.crane.DoCommand(model::cmdLeft, columns); });
    return there && harbour.CranePos == start;
}

bool GameWindow::loadBalancedShip() {
    app::Game& game = program_.game;
    game.CurrentTask = {9, 6, {{{4, 2}, {3, 3}, {1, 5}}}};
    game.ResetScene();

    // Each pile is unloaded from its top into the next holds: 2, 4 and 3 go left of the
    // funnel, 3, 5 and 1 right of it.
    harbour::Harbour& harbour = program_.harbour;
    constexpr std::array holds{5, 6, 7, 9, 10, 11};
    std::size_t next = 0;
    for (int pile = 1; pile <= 3; ++pile) {
        auto& bricks = harbour.Column(pile).Bricks;
        while (!bricks.empty() && next < holds.size()) {
            harbour.PushBrick(std::move(bricks.back()), holds.at(next++));
            bricks.pop_back();
        }
    }
    harbour.Rebalance();
    return harbour.Balanced();
}

bool GameWindow::sailAway() {
    platform::runGuarded([&] { program_.mishaps.SailAway(); });
    return !program_.state.InPort &&
           program_.fmMain.scene.ImgBoat.left() >= program_.fmMain.width();
}

} // namespace bench

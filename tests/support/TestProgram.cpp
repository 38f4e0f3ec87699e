#include "TestProgram.h"

#include <QCoreApplication>

TestProgram::TestProgram(std::uint32_t seed, bool activate)
    : program(std::make_unique<app::Program>(clock, std::make_unique<harbour::StdRandomSource>(seed))) {
    program->loop.setApplicationActiveOverride(true);
    program->fmMain.show();
    QCoreApplication::processEvents();
    if (activate && !program->game.Activated()) {
        // The offscreen platform may not send the first activation itself.
        program->game.FormActivate();
    }
}

TestProgram::~TestProgram() = default;

std::array<std::vector<int>, 3> quayWeights(const harbour::Harbour& harbour) {
    std::array<std::vector<int>, 3> piles;
    for (int p = 1; p <= 3; ++p) {
        for (const auto& brick : harbour.Column(p).Bricks) {
            piles.at(static_cast<std::size_t>(p - 1)).push_back(brick->Weight);
        }
    }
    return piles;
}

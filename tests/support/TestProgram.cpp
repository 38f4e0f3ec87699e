#include "TestProgram.h"

#include <QTest>

TestProgram::TestProgram(std::uint32_t seed, bool show)
    : program(std::make_unique<app::Program>(clock, std::make_unique<harbour::StdRandomSource>(seed))) {
    program->loop.setApplicationActiveOverride(true);
    if (show) {
        // Showing the window activates it, and the first activation starts the game.
        program->fmMain.show();
        if (!QTest::qWaitForWindowActive(&program->fmMain)) {
            QTest::qFail("the main window was not activated", __FILE__, __LINE__);
        }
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

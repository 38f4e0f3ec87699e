#pragma once

#include "app/Program.h"
#include "platform/ManualClock.h"

#include <memory>

// A fresh program on a manual clock, its main window shown and activated, as after start-up
// (or, with `show` false, as just created).
struct TestProgram {
    explicit TestProgram(std::uint32_t seed = 1, bool show = true);
    ~TestProgram();
    TestProgram(const TestProgram&) = delete;
    TestProgram& operator=(const TestProgram&) = delete;
    TestProgram(TestProgram&&) = delete;
    TestProgram& operator=(TestProgram&&) = delete;

    platform::ManualClock clock;
    std::unique_ptr<app::Program> program;

    app::Program& operator*() { return *program; }
    app::Program* operator->() { return program.get(); }
};

// Weights of the bricks of each quay pile, bottom first, as they stand on the scene.
std::array<std::vector<int>, 3> quayWeights(const harbour::Harbour& harbour);

#pragma once

#include <QtGlobal>
#include <random>

namespace model {

// Where the task generator draws its random numbers.
class RandomSource {
public:
    RandomSource() = default;
    Q_DISABLE_COPY_MOVE(RandomSource)
    virtual ~RandomSource() = default;

    // A uniform integer from 0 to n − 1.
    virtual int below(int n) = 0;
};

// The standard library's uniform generator.
class StdRandomSource final : public RandomSource {
public:
    explicit StdRandomSource(std::uint32_t seed) : engine_(seed) {}
    int below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace model

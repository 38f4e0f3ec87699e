#pragma once

#include <random>

namespace model {

// Where the task generator draws its random numbers.
class RandomSource {
public:
    RandomSource() = default;
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;
    RandomSource(RandomSource&&) = delete;
    RandomSource& operator=(RandomSource&&) = delete;
    virtual ~RandomSource() = default;

    // A uniform integer from 0 to n − 1.
    virtual int Random(int n) = 0;
};

// The standard library's uniform generator.
class StdRandomSource final : public RandomSource {
public:
    explicit StdRandomSource(std::uint32_t seed) : engine_(seed) {}
    int Random(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace model

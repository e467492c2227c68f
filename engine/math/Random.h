#pragma once
// A seedable source of random numbers. The sequence for a seed is the same on every platform and
// standard library (Mersenne Twister draws, turned into numbers by our own fixed rules), so a test
// that seeds it replays exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u);

    void Seed(uint32_t seed);

    // A raw 32-bit draw.
    uint32_t NextU32();

    // Uniform in [0, 1], both ends included.
    float Value();

    // Uniform float in [a, b], both ends included (the bounds may come in either order).
    float Range(float a, float b);

    // Uniform integer in [a, b): b itself is never drawn. a when b <= a.
    int Range(int a, int b);

private:
    std::mt19937 generator;
};

}  // namespace engine

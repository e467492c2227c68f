#include "engine/math/Random.h"

#include "engine/math/Math.h"

namespace engine {

Random::Random(uint32_t seed) : generator(seed) {}

void Random::Seed(uint32_t seed) { generator.seed(seed); }

uint32_t Random::NextU32() { return static_cast<uint32_t>(generator()); }

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so every step is representable and 1 is reachable.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

float Random::Range(float a, float b) {
    const float u = Value();
    // This blend hits a and b exactly at the ends; the clamp only catches rounding in between.
    return Clamp(a * (1.0f - u) + b * u, a, b);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    // Reject the few lowest draws that would make some results more likely than others.
    const uint32_t threshold = (0u - span) % span;
    uint32_t r = NextU32();
    while (r < threshold) r = NextU32();
    return static_cast<int>(a + static_cast<int64_t>(r % span));
}

}  // namespace engine

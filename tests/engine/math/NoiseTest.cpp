/*
 * Holds the noise to the properties its callers can lean on: one half at whole coordinates, equal
 * output for equal input, a 0..1 range, no jumps, and defined results for NaN, infinite and huge
 * input. Perlin11 is checked beside it as the same noise stretched to -1..1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Noise.h"

using engine::Perlin;
using engine::Perlin11;

TEST(Perlin, IsExactlyOneHalfAtLatticePoints) {
    // The shake samples rows 0, 7 and 19 with a clock that starts at 0.
    for (float y : {0.0f, 7.0f, 19.0f, -3.0f})
        for (float x : {0.0f, 1.0f, -5.0f, 255.0f, 256.0f, 25000.0f}) {
            EXPECT_EQ(Perlin(x, y), 0.5f) << x << "," << y;
            EXPECT_EQ(Perlin11(x, y), 0.0f) << x << "," << y;
        }
}

TEST(Perlin, IsDeterministicBoundedAndVaried) {
    // The extremes start at the wrong ends so that the first sample replaces both. They catch
    // noise that stays in range but hardly varies, such as a constant 0.5.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 20; ++j) {
            const float x = i * 0.173f - 11.0f, y = j * 0.61f + 0.3f;
            const float p = Perlin(x, y);
            ASSERT_EQ(p, Perlin(x, y));
            ASSERT_GE(p, 0.0f);
            ASSERT_LE(p, 1.0f);
            EXPECT_FLOAT_EQ(Perlin11(x, y), 2 * p - 1);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
}

TEST(Perlin, ChangesSmoothly) {
    for (float x = 0.0f; x < 10.0f; x += 0.37f) {
        // A step of 0.001 may change the value by less than 0.005, so a jump where two lattice
        // cells meet would fail.
        const float step = std::abs(Perlin(x + 1e-3f, 7.5f) - Perlin(x, 7.5f));
        EXPECT_LT(step, 5e-3f) << x;
    }
}

TEST(Perlin, NonFiniteInputGivesMinusOneFromPerlin11) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(std::isnan(Perlin(nan, 0)));
    // Plain 2 * p - 1 would pass the NaN on, so Perlin11 has to catch it; -1 is the value that p =
    // 0 gives.
    EXPECT_EQ(Perlin11(nan, 0), -1.0f);
    EXPECT_EQ(Perlin11(0, inf), -1.0f);
    // Huge but finite coordinates stay in range instead of overflowing the lattice index.
    const float p = Perlin(3.0e9f, -7.5e12f);
    EXPECT_GE(p, 0.0f);
    EXPECT_LE(p, 1.0f);
}

/*
 * Steps SmoothDamp frame by frame and compares the motion with the exact curve of a critically
 * damped spring. The velocity is passed by reference and carries the state from one call to the
 * next, so each run owns one and keeps it for its whole length. RunScalar covers runs that start
 * from rest; tests with a starting speed or a vector have their own loops.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Math.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Runs the scalar smoothing from rest for `seconds` and returns the value reached.
float RunScalar(float from, float to, float smoothTime, float seconds, float dt = kFrame) {
    float value = from;
    float velocity = 0;
    // Rounding matters because the quotient can land just below a whole number, and truncating
    // would then lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) value = SmoothDamp(value, to, velocity, smoothTime, dt);
    return value;
}
}  // namespace

TEST(SmoothDamp, GuardsAgainstZeroStepAndZeroTime) {
    struct Case {
        float smoothTime, dt, expected, velocityAfter;
    };
    const Case cases[] = {
        {0.5f, 0.0f, 2.0f, 3.0f},     // no time passes: nothing moves, velocity kept
        {0.5f, -0.1f, 2.0f, 3.0f},    // negative steps are no steps
        {0.0f, kFrame, 10.0f, 0.0f},  // smoothing time 0 lands at once
        {-1.0f, kFrame, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // The starting speed is not zero, so a velocity that was kept (3) can be told from one
        // that was cleared (0).
        float velocity = 3.0f;
        const float out = SmoothDamp(2.0f, 10.0f, velocity, c.smoothTime, c.dt);
        EXPECT_EQ(out, c.expected) << "T " << c.smoothTime << " dt " << c.dt;
        EXPECT_EQ(velocity, c.velocityAfter) << "T " << c.smoothTime << " dt " << c.dt;
    }
    // One velocity serves both calls in turn: the zero step must leave it alone, and the zero
    // smoothing time must then clear it.
    Vec3 velocity(1, 2, 3);
    EXPECT_EQ(SmoothDamp(Vec3(1), Vec3(5), velocity, 0.5f, 0.0f), Vec3(1));
    EXPECT_EQ(velocity, Vec3(1, 2, 3));
    EXPECT_EQ(SmoothDamp(Vec3(1), Vec3(5), velocity, 0.0f, kFrame), Vec3(5));
    EXPECT_EQ(velocity, Vec3(0));
}

// From rest the gap left after t is (1 + wt)e^(-wt), w = 2/T.
TEST(SmoothDamp, ClosesTheGapLikeACriticallyDampedSpring) {
    struct Case {
        float multiple, gapFraction;
    };
    // After k smoothing times wt is 2k, so the gap is (1 + 2k)e^(-2k): 3 * 0.1353 = 0.406 for k =
    // 1, and 5 * 0.0183 = 0.0916 for k = 2.
    const Case cases[] = {{1, 0.406f}, {2, 0.0916f}, {3, 0.0174f}};
    for (float smoothTime : {0.5f, 1.5f}) {
        for (const Case& c : cases) {
            const float gap = 10.0f - RunScalar(0, 10, smoothTime, c.multiple * smoothTime);
            // The tolerance is 3% of the expected gap plus a fixed 0.001, which keeps the check
            // from becoming too strict when the gap is small: about 0.0015 for 0.0174.
            EXPECT_NEAR(gap / 10.0f, c.gapFraction, 0.03f * c.gapFraction + 0.001f)
                << "T " << smoothTime << " after " << c.multiple << "T";
        }
        EXPECT_NEAR(RunScalar(0, 10, smoothTime, 5 * smoothTime), 10.0f, 0.01f);
    }
}

TEST(SmoothDamp, NeverOvershootsEvenWhenThrownPastTheTarget) {
    for (float from : {0.0f, 20.0f}) {
        float value = from;
        // A free spring passes its target when the speed is above w times the gap, here 2 / 0.3 *
        // 10, or about 67. At 200 it would shoot past 10 unless it is stopped there.
        float velocity = from < 10 ? 200.0f : -200.0f;  // flung hard toward the target
        for (int i = 0; i < 300; ++i) {
            const float before = value;
            value = SmoothDamp(value, 10.0f, velocity, 0.3f, kFrame);
            ASSERT_FALSE(std::isnan(value));
            if (from < 10) {
                ASSERT_LE(value, 10.0f);
                ASSERT_GE(value, before);
            } else {
                ASSERT_GE(value, 10.0f);
                ASSERT_LE(value, before);
            }
        }
        EXPECT_FLOAT_EQ(value, 10.0f);
    }
}

TEST(SmoothDamp, EndsInTheSamePlaceAtAnyFrameRate) {
    // Four seconds are eight smoothing times, so both runs have settled. This compares the resting
    // place, not the path towards it.
    const float at30 = RunScalar(-3, 7, 0.5f, 4, 1.0f / 30);
    const float at60 = RunScalar(-3, 7, 0.5f, 4, 1.0f / 60);
    EXPECT_NEAR(at30, 7.0f, 1e-3f);
    EXPECT_NEAR(at60, 7.0f, 1e-3f);
}

TEST(SmoothDamp, VectorMovesStraightToItsTargetWithoutOvershoot) {
    const Vec3 from(1, 2, 3), to(-4, 6, 3);
    Vec3 value = from, velocity(0);
    for (int i = 0; i < 60; ++i) value = SmoothDamp(value, to, velocity, 1.0f, kFrame);
    // After one smoothing time about 41% of the way remains, along the straight line.
    const Vec3 gap = to - value;
    EXPECT_NEAR(glm::length(gap) / glm::length(to - from), 0.406f, 0.015f);
    // The cross product is zero when the remaining gap is parallel to the whole way, so a sideways
    // drift would show up here.
    EXPECT_NEAR(glm::length(glm::cross(gap, to - from)), 0.0f, 1e-4f);
    for (int i = 0; i < 600; ++i) {
        value = SmoothDamp(value, to, velocity, 1.0f, kFrame);
        // Both vectors point from the target back towards the start, so their dot product turns
        // negative once the value has gone past. The small margin allows for rounding.
        ASSERT_GE(glm::dot(value - to, from - to), -1e-6f);  // never past the target
    }
    EXPECT_NEAR(glm::distance(value, to), 0.0f, 1e-3f);
}

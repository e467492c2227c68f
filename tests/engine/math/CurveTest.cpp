#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Curve.h"

using engine::Curve;

TEST(Curve, LinearKeysInterpolateStraightAndHoldOutsideTheRange) {
    // Authored out of order on purpose: keys are kept sorted by time.
    const Curve curve = Curve::Linear({{3, 0}, {0, 0}, {1, 10}});
    struct Case {
        float t, expected;
    };
    const Case cases[] = {
        {0, 0},       {0.25f, 2.5f}, {0.5f, 5}, {1, 10}, {2, 5},
        {2.5f, 2.5f}, {3, 0},        {-1, 0},   {99, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << c.t;
}

TEST(Curve, HermiteUsesTheKeyTangents) {
    // Flat tangents make a smoothstep; a slope of 1 at both ends of a unit rise is a straight line.
    const Curve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    const Curve straight({{0, 0, 1, 1}, {2, 2, 1, 1}});
    EXPECT_NEAR(straight.Evaluate(0.5f), 0.5f, 1e-6f);
    // Tangents scale with the segment's length: over two seconds a slope of 1 still means 1 per second.
    const Curve eased({{0, 0, 0, 0}, {2, 1, 0, 0}});
    EXPECT_NEAR(eased.Evaluate(1), 0.5f, 1e-6f);
}

TEST(Curve, EmptyAndSingleKeyCurvesAreConstant) {
    const Curve empty;
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(empty.Evaluate(0.3f), 0.0f);
    const Curve one = Curve::Linear({{0.5f, 7}});
    for (float t : {-1.0f, 0.5f, 3.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f);
}

TEST(Curve, RefusesKeysThatWouldPoisonEvaluation) {
    Curve curve;
    EXPECT_FALSE(curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 1, 0, 0}));
    EXPECT_FALSE(curve.AddKey({0, std::numeric_limits<float>::infinity(), 0, 0}));
    EXPECT_TRUE(curve.AddKey({0, 1, 0, 0}));
    EXPECT_EQ(curve.Keys().size(), 1u);
}

TEST(Curve, KeysAtTheSameTimeMakeAStep) {
    const Curve step = Curve::Linear({{0, 0}, {1, 0}, {1, 5}, {2, 5}});
    EXPECT_NEAR(step.Evaluate(0.999f), 0.0f, 1e-5f);
    EXPECT_NEAR(step.Evaluate(1.001f), 5.0f, 1e-5f);
}

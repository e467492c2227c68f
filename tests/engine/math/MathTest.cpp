/*
 * Feeds the scalar guards, the angle wraps and the vector helpers with fixed inputs and compares
 * the answers with known values. NaN, infinities, reversed bounds and zero lengths are mixed in
 * with ordinary numbers, because the helpers have to return a usable value for them too. The tests
 * share nothing but two constants and ExpectVec, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

using namespace engine;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The tolerance applies to each axis on its own, not to the length of the difference. A NaN
// component fails the check, since NaN is not near any number.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}
}  // namespace

TEST(GuardedScalars, FiniteClamp01AndClampFollowTheirTables) {
    struct Case {
        float v, a, b, clamp;
    };
    const Case cases[] = {
        {5, 0, 10, 5},   {-1, 0, 10, 0},   {11, 0, 10, 10},   {5, 10, 0, 5},  // bounds in either order
        {-1, 10, 0, 0},  {11, 10, 0, 10},  {kNaN, 3, -2, -2},                 // NaN gives the lower bound
        {kInf, 0, 1, 1}, {-kInf, 0, 1, 0}, {2, 2, 2, 2},
    };
    // Exact comparison works here because each expected value is the input itself or one of the
    // bounds. A NaN result would fail, as NaN is not equal even to itself.
    for (const Case& c : cases)
        EXPECT_EQ(Clamp(c.v, c.a, c.b), c.clamp) << c.v << " in " << c.a << ".." << c.b;

    struct Pair {
        float v, expected;
    };
    // Naming Pair in the first element gives the list its type, so the others can be bare braces.
    for (Pair c : {Pair{0.5f, 0.5f}, {-0.1f, 0}, {1.5f, 1}, {kNaN, 0}, {kInf, 1}, {-kInf, 0}, {0, 0}, {1, 1}})
        EXPECT_EQ(Clamp01(c.v), c.expected) << c.v;
    // Infinity becomes 0 here, whereas Clamp01 turns +infinity into 1. Ordinary values pass
    // through with no limit, such as -3.
    for (Pair c : {Pair{2.5f, 2.5f}, {kNaN, 0}, {kInf, 0}, {-kInf, 0}, {-3, -3}})
        EXPECT_EQ(Finite(c.v), c.expected) << c.v;
}

TEST(GuardedScalars, ClampWorksPerAxis) {
    // The bounds are reversed on each axis: -5 in 1..0 gives 0, 0.5 is kept, and NaN in 2..-2
    // gives the lower bound -2.
    ExpectVec(Clamp(Vec3(-5, 0.5f, kNaN), Vec3(1, 1, 2), Vec3(0, 0, -2)), Vec3(0, 0.5f, -2));
}

TEST(GuardedScalars, LerpExtrapolatesLerpClampedAndInverseLerpStayInside) {
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.5f), 3);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 2), 6);
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, 2), 4);
    EXPECT_FLOAT_EQ(LerpClamped(2, 4, kNaN), 2);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3), 0.5f);
    // A falling range works as well: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 9), 1);
    EXPECT_FLOAT_EQ(InverseLerp(3, 3, 3), 0);  // empty range: no NaN
}

TEST(AngleWraps, Mod2PIKeepsTheHalfOpenRangeAndWrapsTheRest) {
    struct Case {
        float r, expected;
    };
    // Both Pi and -Pi come back unchanged, while values outside lose whole turns: 5.5 Pi minus
    // three turns is -0.5 Pi.
    const Case cases[] = {
        {Pi, Pi},       {1.5f * Pi, -0.5f * Pi}, {-0.5f * Pi, -0.5f * Pi}, {0, 0},
        {TwoPi, 0},     {-1.5f * Pi, 0.5f * Pi}, {5.5f * Pi, -0.5f * Pi},  {-Pi, -Pi},
        {0.25f, 0.25f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Mod2PI(c.r), c.expected, 1e-5f) << c.r;
}

TEST(AngleWraps, SignedWrapIsHalfOpenWith180Kept) {
    struct Case {
        float deg, expected;
    };
    // -180 maps to 180, so the result lies above -180 and up to 180 inclusive. For example, 540 -
    // 360 = 180 and 190 - 360 = -170.
    const Case cases[] = {{180, 180},  {-180, 180}, {190, -170}, {-190, 170}, {540, 180},
                          {-540, 180}, {360, 0},    {0, 0},      {-45, -45},  {179.5f, 179.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(WrapAngle180(c.deg), c.expected) << c.deg;
}

TEST(AngleWraps, UnsignedWrapLandsInZeroTo360) {
    struct Case {
        float deg, expected;
    };
    const Case cases[] = {{0, 0}, {360, 0}, {-90, 270}, {725, 5}, {-720, 0}, {359.5f, 359.5f}, {-1e-7f, 0}};
    for (const Case& c : cases) {
        const float w = WrapAngle360(c.deg);
        EXPECT_NEAR(w, c.expected, 1e-4f) << c.deg;
        // The input -1e-7 is the reason for this check: adding 360 to it rounds to exactly 360 in
        // float, which lies outside the range and has to become 0.
        EXPECT_LT(w, 360.0f) << c.deg;
        EXPECT_GE(w, 0.0f) << c.deg;
    }
}

TEST(Vectors, ZeroLengthInputsGiveZeroInsteadOfNaN) {
    ExpectVec(NormalizeSafe(Vec3(0)), Vec3(0));
    EXPECT_EQ(NormalizeSafe(Vec2(0)), Vec2(0));
    ExpectVec(NormalizeSafe(Vec3(3, 0, 4)), Vec3(0.6f, 0, 0.8f));
    ExpectVec(Project(Vec3(1, 2, 3), Vec3(0)), Vec3(0));  // coincident rail markers
    // The length of the second vector must cancel out: the dot product is 6 and the squared length
    // 4, so z is 6 / 4 * 2 = 3.
    ExpectVec(Project(Vec3(1, 2, 3), Vec3(0, 0, 2)), Vec3(0, 0, 3));
    EXPECT_EQ(AngleBetween(Vec3(0), Vec3(1, 0, 0)), 0.0f);
    EXPECT_NEAR(AngleBetween(Vec3(1, 0, 0), Vec3(0, 3, 0)), 90.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween(Vec3(1, 0, 0), Vec3(-2, 0, 0)), 180.0f, 1e-4f);
    EXPECT_NEAR(AngleBetween(Vec3(1, 1, 0), Vec3(2, 2, 0)), 0.0f, 1e-2f);
}

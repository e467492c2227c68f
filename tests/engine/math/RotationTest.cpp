#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Math.h"

using namespace engine;

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectVec(const Vec3& actual, const Vec3& expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

// q and -q are the same rotation.
bool SameRotation(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }
}  // namespace

// Left-handed, y up, z forward: positive turns follow GLM's coordinate right-hand rule.
TEST(Rotations, PositiveTurnsFollowTheWorldConvention) {
    struct Case {
        Vec3 euler, in, out;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right: forward turns to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down is positive
        {{0, 0, 90}, {0, 1, 0}, {-1, 0, 0}},   // roll: up tips to the left
        {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},  // x before y: pitched down, the yaw no longer moves it
        {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}},   // z before y: rolled to -x, then yawed to +z
        {{90, 0, 90}, {0, 1, 0}, {-1, 0, 0}},  // z before x: rolled onto the x axis, the pitch leaves it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec(EulerToQuat(c.euler) * c.in, c.out);
    }
}

TEST(Rotations, RodriguesAgreesWithQuaternionsAndIgnoresNonFiniteAngles) {
    const Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, glm::normalize(Vec3(1, 2, -3))};
    for (const Vec3& axis : axes)
        for (float deg : {30.0f, -75.0f, 200.0f})
            ExpectVec(RotateAxisAngle(Vec3(0.3f, -1, 2), axis, deg * Deg2Rad),
                      AngleAxis(deg, axis) * Vec3(0.3f, -1, 2));
    // The rig's viewing vector: pitch p about the right axis gives (0, -sin p, cos p).
    ExpectVec(RotateAxisAngle(Vec3(0, 0, 1), Vec3(1, 0, 0), 0.5f), Vec3(0, -std::sin(0.5f), std::cos(0.5f)));
    for (float bad : {kNaN, std::numeric_limits<float>::infinity()})
        ExpectVec(RotateAxisAngle(Vec3(1, 2, 3), Vec3(0, 1, 0), bad), Vec3(1, 2, 3), 0);
}

TEST(Rotations, AngleAxisNormalisesAndAZeroAxisIsIdentity) {
    EXPECT_TRUE(SameRotation(AngleAxis(45, Vec3(0)), Quat(1, 0, 0, 0)));
    const Quat q = AngleAxis(90, Vec3(0, 3, 0));
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-6f);
    ExpectVec(q * Vec3(0, 0, 1), Vec3(1, 0, 0));
}

TEST(Rotations, LookRotationPointsPlusZAlongForward) {
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(0, 0, 5)), Quat(1, 0, 0, 0)));
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(2, 0, 0)), AngleAxis(90, Vec3(0, 1, 0))));
    const Vec3 forward(1, -2, 3);
    const Quat q = LookRotation(forward, Vec3(0, 1, 0));
    ExpectVec(q * Vec3(0, 0, 1), glm::normalize(forward));
    const Vec3 up = q * Vec3(0, 1, 0);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-5f);
    ExpectVec(q * Vec3(1, 0, 0), glm::normalize(glm::cross(Vec3(0, 1, 0), forward)));
}

TEST(Rotations, LookRotationDegenerateCasesStayValid) {
    const Quat previous = EulerToQuat(10, 20, 30);
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(0), Vec3(0, 1, 0), previous), previous));
    EXPECT_TRUE(SameRotation(LookRotation(Vec3(kNaN, 0, 1), Vec3(0, 1, 0), previous), previous));

    // Straight down or up along the up vector: still a unit rotation facing that way.
    struct Case {
        Vec3 forward, up;
    };
    const Case cases[] = {
        {{0, -3, 0}, {0, 1, 0}}, {{0, 2, 0}, {0, 1, 0}}, {{0, 0, 4}, {0, 0, 1}}, {{1, 0, 0}, {0, 0, 0}}};
    for (const Case& c : cases) {
        const Quat q = LookRotation(c.forward, c.up, previous);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectVec(q * Vec3(0, 0, 1), glm::normalize(c.forward));
    }
    // Looking straight down, the top of the view faces world forward.
    ExpectVec(LookRotation(Vec3(0, -1, 0)) * Vec3(0, 1, 0), Vec3(0, 0, 1));
}

TEST(Rotations, EulerRoundTripsInZeroTo360) {
    const Vec3 angles[] = {{10, 20, 30},   {350, 200, 5}, {45, 0, 270},
                           {80, 170, 359}, {0, 0, 0},     {300, 90, 180}};
    for (const Vec3& e : angles) {
        const Vec3 back = QuatToEuler(EulerToQuat(e));
        SCOPED_TRACE(testing::Message() << "euler " << e.x << "," << e.y << "," << e.z);
        ExpectVec(back, e, 2e-3f);
    }
    ExpectVec(QuatToEuler(EulerToQuat(-10, -90, 370)), Vec3(350, 270, 10), 2e-3f);
    // Other spellings of the same rotation come back as the canonical one, x within -90..90.
    const Vec3 folded = QuatToEuler(EulerToQuat(100, 0, 0));
    ExpectVec(folded, Vec3(80, 180, 180), 2e-3f);
}

TEST(Rotations, EulerAtStraightUpOrDownStillRoundTripsTheRotation) {
    for (const Vec3& e : {Vec3(90, 30, 20), Vec3(-90, 30, 20), Vec3(270, 0, 45)}) {
        const Vec3 back = QuatToEuler(EulerToQuat(e));
        EXPECT_TRUE(SameRotation(EulerToQuat(back), EulerToQuat(e))) << e.x << "," << e.y << "," << e.z;
        EXPECT_EQ(back.z, 0.0f);
    }
}

TEST(Rotations, SetYawKeepsPitchAndRoll) {
    const Quat q = EulerToQuat(20, 30, 40);
    EXPECT_NEAR(GetYaw(q), 30.0f, 1e-3f);
    ExpectVec(QuatToEuler(SetYaw(q, 100)), Vec3(20, 100, 40), 2e-3f);
    ExpectVec(QuatToEuler(SetYaw(q, -45)), Vec3(20, 315, 40), 2e-3f);
}

TEST(Matrices, TRSAppliesScaleThenRotationThenTranslation) {
    const Mat4 m = TRS(Vec3(1, 2, 3), AngleAxis(90, Vec3(0, 1, 0)), Vec3(2, 1, 1));
    ExpectVec(Vec3(m * Vec4(0, 0, 1, 1)), Vec3(2, 2, 3));  // forward turns right, then moves
    ExpectVec(Vec3(m * Vec4(1, 0, 0, 1)), Vec3(1, 2, 1));  // scaled x turns to -z
}

TEST(Matrices, PerspectiveLHLooksAlongPlusZ) {
    const Mat4 p = PerspectiveLH(60, 1.5f, 0.1f, 100);
    const auto ndc = [&](Vec3 v) {
        const Vec4 c = p * Vec4(v, 1);
        return Vec3(c) / c.w;
    };
    EXPECT_NEAR(ndc(Vec3(0, 0, 0.1f)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ndc(Vec3(0, 0, 100)).z, 1.0f, 1e-4f);
    EXPECT_GT((p * Vec4(0, 0, 5, 1)).w, 0.0f);
    // The top edge of the view at depth d lies at d * tan(fov / 2).
    EXPECT_NEAR(ndc(Vec3(0, 10 * std::tan(30 * Deg2Rad), 10)).y, 1.0f, 1e-4f);
    EXPECT_NEAR(ndc(Vec3(1.5f * 10 * std::tan(30 * Deg2Rad), 0, 10)).x, 1.0f, 1e-4f);
}

/*
 * Checks the value records behind the camera: the orbit tuning, intervals, the yaw, pitch and
 * distance form of a view, authored poses, and how scene data fills them. Most tests build a
 * record by hand and compare what its functions return, with a tolerance where trigonometry is
 * involved. Pose validation is also judged by what it writes to the shared log, which is why that
 * test clears the log for each case. Angles in YawPitchDist are radians, while the orbit settings
 * hold pitch as plain numbers such as 10 and 55.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CameraTarget.h"
#include "core/OrbitSettings.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"

using engine::Vec3;
using game::CameraTarget;
using game::OrbitSettings;
using game::Range;
using game::YawPitchDist;

namespace {

// A float cannot hold this many digits, so the value is rounded; angles derived from it are
// compared with a small tolerance.
constexpr float kPi = 3.14159265358979f;

// These values matter beyond new records: a field left out of scene data keeps the value the
// record already had, so a changed default also changes scenes that do not name the field.
TEST(OrbitSettings, DefaultsAreTheNewAssetsTuning) {
    const OrbitSettings o = OrbitSettings::Defaults();
    EXPECT_EQ(o.InitialCameraTarget.eyePosition, Vec3(20, 20, 0));
    EXPECT_EQ(o.InitialCameraTarget.lookTarget, Vec3(0, 0, 1.5f));
    EXPECT_FLOAT_EQ(o.InitialCameraTarget.fieldOfView, 0.0f);
    EXPECT_FLOAT_EQ(o.InitialCameraTarget.animationTime, 1.5f);
    EXPECT_FLOAT_EQ(o.InitialYaw, -45.0f);
    EXPECT_FLOAT_EQ(o.InitialNormalizedY, 0.0f);
    EXPECT_FLOAT_EQ(o.ExitViewSnapYaw, 20.0f);
    EXPECT_FLOAT_EQ(o.ExitViewNormalizedY, 0.0f);
    EXPECT_FLOAT_EQ(o.LookAtYMin, 2.5f);
    EXPECT_FLOAT_EQ(o.LookAtYMax, 2.5f);
    EXPECT_FLOAT_EQ(o.PitchMin, 10.0f);
    EXPECT_FLOAT_EQ(o.PitchMax, 55.0f);
    // An empty curve is a valid setting: the fraction is then used as it is, which gives a
    // straight line between the two ends.
    EXPECT_TRUE(o.PitchByLookY.Empty());
    // Min is larger than Max here on purpose of the arithmetic: they are the distances at fraction
    // 0 and fraction 1, so the camera comes closer, from 25 to 20, as the fraction grows. Sorting
    // them would reverse that.
    EXPECT_FLOAT_EQ(o.LookDistanceMin, 25.0f);
    EXPECT_FLOAT_EQ(o.LookDistanceMax, 20.0f);
    EXPECT_TRUE(o.LookDistanceByPitch.Empty());
    EXPECT_FLOAT_EQ(o.FieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(o.SensitivityPitch, 1.0f);
    EXPECT_FLOAT_EQ(o.SensitivityYaw, 0.4f);
    EXPECT_FLOAT_EQ(o.AnimationTime, 0.25f);
}

// With both heights at 2.5 the range is widened to 2.5 to 2.6, which leaves a width to divide by
// when a height is turned into a fraction. Once the ends differ, as with 4.0, the maximum is
// passed on unchanged.
TEST(OrbitSettings, EqualLookAtHeightsStillLeaveARange) {
    OrbitSettings o;
    const Range same = o.LookAtYRange();
    EXPECT_FLOAT_EQ(same.min, 2.5f);
    EXPECT_FLOAT_EQ(same.max, 2.6f);
    o.LookAtYMax = 4.0f;
    EXPECT_FLOAT_EQ(o.LookAtYRange().max, 4.0f);
    EXPECT_FLOAT_EQ(o.PitchRange().min, 10.0f);
    EXPECT_FLOAT_EQ(o.PitchRange().max, 55.0f);
}

TEST(OrbitSettings, PitchAndDistanceFollowTheirCurvesOrTheFractionItself) {
    OrbitSettings o;
    struct Case {
        float t;
        float pitch;
        float distance;
    };
    // Without curves the result is start + t * (end - start). For t = 0.5 the pitch is 10 + 0.5 *
    // 45 = 32.5 and the distance 25 - 0.5 * 5 = 22.5. A t of 2 or -1 is held at the nearer end,
    // and NaN counts as 0.
    for (const Case c : {Case{0, 10, 25}, Case{0.5f, 32.5f, 22.5f}, Case{1, 55, 20}, Case{2, 55, 20},
                         Case{-1, 10, 25}, Case{NAN, 10, 25}}) {
        EXPECT_FLOAT_EQ(o.EvaluatePitch(c.t), c.pitch) << c.t;
        EXPECT_FLOAT_EQ(o.EvaluateLookDistance(c.t), c.distance) << c.t;
    }
    // A curve reshapes the fraction before it is applied. At t = 1 this one gives 0.5, so the
    // pitch is 10 + 0.5 * 45 = 32.5; the distance curve below is 1 throughout, so even t = 0 gives
    // the far end, 20.
    o.PitchByLookY = engine::Curve::Linear({{0.0f, 0.0f}, {1.0f, 0.5f}});
    o.LookDistanceByPitch = engine::Curve::Linear({{0.0f, 1.0f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(o.EvaluatePitch(1.0f), 32.5f);
    EXPECT_FLOAT_EQ(o.EvaluateLookDistance(0.0f), 20.0f);
}

TEST(Range, NormalizeAndEvaluateClampToTheInterval) {
    const Range r{10.0f, 20.0f};
    // Used in both directions: the first loop reads it as value and expected fraction, the second
    // as fraction and expected value, so there `fraction` holds numbers such as 12.5.
    struct Case {
        float v;
        float fraction;
    };
    // Normalize gives (v - 10) / 10 here, so 15 becomes 0.5; 5 and 30 lie outside and end at 0 and
    // 1.
    for (const Case c : {Case{10, 0}, Case{15, 0.5f}, Case{20, 1}, Case{5, 0}, Case{30, 1}})
        EXPECT_FLOAT_EQ(r.Normalize(c.v), c.fraction) << c.v;
    for (const Case c : {Case{0, 10}, Case{0.25f, 12.5f}, Case{1, 20}, Case{-1, 10}, Case{3, 20}})
        EXPECT_FLOAT_EQ(r.Evaluate(c.v), c.fraction) << c.v;
    // A range without width answers a fraction, never NaN.
    EXPECT_FALSE(std::isnan(Range{2.0f, 2.0f}.Normalize(2.0f)));
}

// The conventions fixed here: yaw 0 looks along +z and grows towards +x, pitch is positive
// downwards, and the distance is the length of the vector. For {0, -1, 1} that gives yaw 0, pitch
// pi/4 and distance sqrt(2).
TEST(YawPitchDist, BuiltFromViewingVectors) {
    struct Case {
        const char* what;
        Vec3 f;
        float yaw, pitch, distance;
    };
    const float s2 = std::sqrt(2.0f);
    // The edge cases have set answers. Straight down has no horizontal part, so its yaw is 0. An
    // upward view gets pitch 0 but keeps its full length, sqrt(2). A zero vector gives zeros
    // instead of NaN.
    for (const Case& c :
         {Case{"forward", {0, 0, 1}, 0, 0, 1}, Case{"right", {2, 0, 0}, kPi / 2, 0, 2},
          Case{"back", {0, 0, -1}, kPi, 0, 1}, Case{"45 down", {0, -1, 1}, 0, kPi / 4, s2},
          Case{"straight down", {0, -3, 0}, 0, kPi / 2, 3}, Case{"upward is held level", {0, 1, 1}, 0, 0, s2},
          Case{"no vector at all", {0, 0, 0}, 0, 0, 0}}) {
        const YawPitchDist ypd = YawPitchDist::FromVector(c.f);
        EXPECT_NEAR(ypd.yaw_rad, c.yaw, 1e-6f) << c.what;
        EXPECT_NEAR(ypd.pitch_rad, c.pitch, 1e-6f) << c.what;
        EXPECT_NEAR(ypd.distance, c.distance, 1e-6f) << c.what;
    }
}

// Upward vectors are left out because FromVector flattens their pitch to 0, so the original cannot
// be recovered from the record.
TEST(YawPitchDist, GetVectorGivesBackEveryLevelOrDownwardView) {
    for (const Vec3 f : {Vec3(0, 0, 5), Vec3(3, -4, 1), Vec3(-2, -1, -7), Vec3(0.5f, 0, -0.5f),
                         Vec3(17.4f, -6.8f, -17.4f)}) {
        const Vec3 back = YawPitchDist::FromVector(f).GetVector();
        EXPECT_NEAR(back.x, f.x, 1e-4f);
        EXPECT_NEAR(back.y, f.y, 1e-4f);
        EXPECT_NEAR(back.z, f.z, 1e-4f);
    }
    // The orbit's closed form: distance * (cos p sin y, -sin p, cos p cos y).
    const YawPitchDist ypd{0.3f, 0.7f, 4.0f};
    // The round trip above would also pass if both directions shared the same wrong sign;
    // comparing with the formula itself rules that out.
    const Vec3 v = ypd.GetVector();
    EXPECT_NEAR(v.x, 4 * std::cos(0.7f) * std::sin(0.3f), 1e-5f);
    EXPECT_NEAR(v.y, -4 * std::sin(0.7f), 1e-5f);
    EXPECT_NEAR(v.z, 4 * std::cos(0.7f) * std::cos(0.3f), 1e-5f);
}

TEST(CameraTarget, APoseNeedsItsEyeAwayFromItsTarget) {
    CameraTarget pose{{1, 2, 3}, {1, 2, 3}, 40, 1};
    EXPECT_FALSE(pose.Valid());
    // The eye and the target need a minimum distance, not merely different numbers: 0.00005 apart
    // is still refused, 0.001 is accepted.
    pose.lookTarget = {1, 2, 3.00005f};
    EXPECT_FALSE(pose.Valid());
    pose.lookTarget = {1, 2, 3.001f};
    EXPECT_TRUE(pose.Valid());
    // The view runs from eye to target, here (0, -5, 5): 45 degrees down and 5 * sqrt(2) long.
    const YawPitchDist ypd = CameraTarget{{0, 5, -5}, {0, 0, 0}, 30, 1}.GetYawPitchDist();
    EXPECT_NEAR(ypd.pitch_rad, kPi / 4, 1e-6f);
    EXPECT_NEAR(ypd.distance, 5 * std::sqrt(2.0f), 1e-5f);
}

TEST(CameraTarget, PosesTheRigCannotHonourAreNamed) {
    engine::Log::SetEcho(false);
    struct Case {
        const char* what;
        CameraTarget pose;
        const char* problem;  // null: none
    };
    // The default fly-in has a field of view of 0 and must pass, so Validate may not refuse that
    // value.
    for (const Case& c : {Case{"downward", {{0, 5, -5}, {0, 0, 0}, 30, 1}, nullptr},
                          Case{"level", {{0, 1, -5}, {0, 1, 0}, 30, 1}, nullptr},
                          Case{"the default fly-in", OrbitSettings::Defaults().InitialCameraTarget, nullptr},
                          Case{"coinciding", {{1, 1, 1}, {1, 1, 1}, 30, 1}, "coincide"},
                          Case{"upward", {{0, 0, -5}, {0, 2, 0}, 30, 1}, "looks upward"},
                          Case{"straight down", {{0, 5, 0}, {0, 0, 0}, 30, 1}, "straight down"}}) {
        // Without this, a message left by an earlier pose could satisfy the search for this one.
        engine::Log::Clear();
        const bool ok = c.pose.Validate("/Room/Views/Desk/Pose");
        EXPECT_EQ(ok, c.problem == nullptr) << c.what;
        if (c.problem) {
            EXPECT_TRUE(engine::Log::Contains(c.problem)) << c.what;
            EXPECT_TRUE(engine::Log::Contains("/Room/Views/Desk/Pose")) << c.what;
        }
    }
}

TEST(CameraRecords, SceneDataReadsThemFieldByField) {
    game::RegisterCameraRecords();
    engine::LoadContext ctx;
    // These three strings end up as the prefix of the error message; the data itself comes from
    // the literal below.
    ctx.file = "scenes/Level16.json";
    ctx.objectPath = "/GameCamera";
    ctx.field = "orbit";
    OrbitSettings o;
    const engine::Json j = engine::Json::parse(R"({
        "InitialCameraTarget": { "eyePosition": [1, 9, -9], "lookTarget": [0, 2, 0], "fieldOfView": 35 },
        "PitchByLookY": [[0, 0], [1, 1]], "SensitivityYaw": 0.8, "Wobble": 3 })");
    // The unknown field alone makes Read return false, yet the known fields are still stored, as
    // the next checks show. A false result therefore does not mean that the record was left
    // untouched.
    EXPECT_FALSE(engine::FieldCodec<OrbitSettings>::Read(j, o, ctx));
    EXPECT_EQ(o.InitialCameraTarget.eyePosition, Vec3(1, 9, -9));
    EXPECT_FLOAT_EQ(o.InitialCameraTarget.fieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(o.InitialCameraTarget.animationTime, 1.5f);  // not given: the default stays
    EXPECT_EQ(o.PitchByLookY.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(o.SensitivityYaw, 0.8f);
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_EQ(ctx.Errors()[0], "scenes/Level16.json: /GameCamera: orbit.Wobble: unknown field");
}

TEST(CameraRigFunctions, AngleWrapAndClampsOfTheRig) {
    // 3pi/2 - 2pi = -pi/2. The next line shows that pi itself stays pi and is not turned into -pi.
    EXPECT_NEAR(engine::Mod2PI(3 * kPi / 2), -kPi / 2, 1e-6f);
    EXPECT_FLOAT_EQ(engine::Mod2PI(kPi), kPi);
    EXPECT_FLOAT_EQ(engine::Finite(INFINITY), 0.0f);
    EXPECT_FLOAT_EQ(engine::Clamp01(NAN), 0.0f);
    // NaN compares false with everything, so a plain min/max chain could let it through; with the
    // bounds 5 and 2 the answer has to be 2.
    EXPECT_FLOAT_EQ(engine::Clamp(NAN, 5.0f, 2.0f), 2.0f);
}

}  // namespace

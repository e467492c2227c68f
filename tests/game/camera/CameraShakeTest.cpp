// The trauma shake: its timeline, how it turns and shifts the camera, and that it leaves the
// rig's pose untouched once it is over.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/CameraShake.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace camera_test {
namespace {

using game::CameraShake;
using game::ShakeSettings;

// The trauma after stepping a shake at 60 frames per second until `seconds`.
struct Sample {
    float seconds;
    float low, high;  // where the trauma must lie then
};

// The shake comes in by value, so stepping it here leaves the caller's copy as it was. The frame
// counter carries on from one sample to the next, so samples must be listed in rising time.
// Rounding to the nearest frame keeps 2.55 s at 153 frames even if the product falls just short of
// the whole number.
void ExpectTimeline(CameraShake shake, const ShakeSettings& settings, std::initializer_list<Sample> samples) {
    int frame = 0;
    for (const Sample& s : samples) {
        const int until = static_cast<int>(std::lround(s.seconds * 60.0f));
        for (; frame < until; ++frame) shake.AdvanceAnimation(settings, kFrame);
        EXPECT_GE(shake.trauma, s.low) << "at " << s.seconds << " s";
        EXPECT_LE(shake.trauma, s.high) << "at " << s.seconds << " s";
    }
}

// The two seconds of sustain count from the moment the shake is added, not from when the hold
// level is reached. Trauma falls by 1 per second to 0.5 at 0.5 s, stays there until 2 s, and the
// remaining 0.5 has run out by 2.5 s.
TEST(CameraShakeTimeline, DecaysToTheSustainLevelHoldsItThenDecaysToZero) {
    CameraShake shake;
    shake.AddShake(1.0f, 2.0f);
    ExpectTimeline(shake, ShakeSettings{},
                   {{0.25f, 0.74f, 0.76f},
                    {0.5f, 0.49f, 0.51f},
                    {1.0f, 0.5f, 0.5f},
                    {1.95f, 0.5f, 0.5f},
                    {2.25f, 0.22f, 0.28f},
                    {2.55f, 0.0f, 0.0f}});
}

// Adding only sums, so 1.2 is legal until the next step cuts it to 1. The copy handed to the
// timeline has already been stepped once, which puts 37 frames behind the 0.6 s sample; the range
// 0.38 to 0.42 leaves room for that extra frame.
TEST(CameraShakeTimeline, ShakesAddedInOneFrameClampAtOneAndWithoutSustainAreNotHeld) {
    CameraShake shake;
    shake.AddShake(0.6f, 0.0f);
    shake.AddShake(0.6f, 0.0f);
    EXPECT_FLOAT_EQ(shake.trauma, 1.2f);
    shake.AdvanceAnimation(ShakeSettings{}, kFrame);
    EXPECT_FLOAT_EQ(shake.Current, 1.0f);
    ExpectTimeline(shake, ShakeSettings{}, {{0.6f, 0.38f, 0.42f}, {1.05f, 0.0f, 0.0f}});
}

// The sustain level is a floor for the decay and never lifts a weaker shake: 0.4 stays 0.4 rather
// than rising to 0.9. After the two seconds it decays as usual and reaches zero at about 2.4 s.
TEST(CameraShakeTimeline, ASustainLevelAboveTheTraumaHoldsTheTraumaWhereItIs) {
    ShakeSettings settings;
    settings.TraumaSustain = 0.9f;
    CameraShake shake;
    shake.AddShake(0.4f, 2.0f);
    ExpectTimeline(shake, settings, {{1.0f, 0.4f, 0.4f}, {1.95f, 0.4f, 0.4f}, {2.5f, 0.0f, 0.0f}});
}

// Current is set directly, so no step is needed before the strength is read. The default power of
// 2 gives 0.5 x 0.5 = 0.25; 9 is limited to 5, giving 0.5^5 = 0.03125, and 0 is raised to 1,
// giving 0.5 itself.
TEST(CameraShakeTimeline, StrengthIsTheTraumaToItsPower) {
    ShakeSettings settings;
    CameraShake shake;
    shake.Current = 0.5f;
    EXPECT_FLOAT_EQ(shake.Strength(settings), 0.25f);
    settings.TraumaPower = 9.0f;  // used as 5
    EXPECT_FLOAT_EQ(shake.Strength(settings), 0.03125f);
    settings.TraumaPower = 0.0f;  // used as 1
    EXPECT_FLOAT_EQ(shake.Strength(settings), 0.5f);
}

// ---- on a camera -----------------------------------------------------------------------------

float AngleDegrees(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product just above 1, where acos would return NaN, hence the limit. The dot
    // product is the cosine of half the angle, so the result is doubled.
    const float w = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return 2.0f * std::acos(std::min(1.0f, w)) * engine::Rad2Deg;
}

TEST_F(CameraRigTest, ParallaxKeepsTheLookAtPointNearTheCentre) {
    const glm::vec3 look(0.0f, 0.0f, 10.0f);
    // Each call shakes a new object with the same noise time, so two results differ by parallax
    // alone.
    auto sideways = [&](float parallax) {
        engine::GameObject object("Eye");
        object.transform().SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ShakeSettings settings;
        settings.Parallax = parallax;
        CameraShake shake;
        shake.Current = 1.0f;
        shake.time_noise = 0.37f;  // off the noise lattice, so every axis turns
        shake.Apply(settings, object.transform(), look);
        const glm::vec3 toLook = look - object.transform().position();
        const glm::vec3 forward = object.transform().forward();
        // Taking away the part of the vector that runs along the view axis leaves the distance by
        // which the look-at point misses the centre line.
        return glm::length(toLook - glm::dot(toLook, forward) * forward);
    };
    const float free = sideways(0.0f);
    // With no sideways miss at all, the proportional check below would compare zero with zero and
    // pass without testing anything.
    ASSERT_GT(free, 0.01f);
    EXPECT_NEAR(sideways(0.75f), 0.25f * free, 1e-3f * free);
    EXPECT_NEAR(sideways(1.0f), 0.0f, 1e-4f);
}

TEST_F(CameraRigTest, TheShakeFollowsItsTimelineAndLeavesTheExactPoseWhenOver) {
    BuildRig();
    FlyIn();
    rig->AddShake(1.0f, 2.0f);
    float largestInHold = 0.0f;
    // 160 frames last about 2.67 s, a little past the end of the shake, so the loop covers decay,
    // hold and the frames after it.
    for (int frame = 1; frame <= 160; ++frame) {
        Frame();
        const auto& state = State().current;
        const glm::vec3 eye = state.EyePosition();
        // What the transform stores for the rig's unshaken write (it normalises rotations).
        const glm::quat unshaken = glm::normalize(engine::LookRotation(state.lookTarget - eye));
        const float angle = AngleDegrees(camera->transform().rotation(), unshaken);
        const float seconds = frame * kFrame;
        // The window stays 0.05 s inside the hold, which runs from 0.5 s to 2 s, so a frame on
        // either edge cannot disturb the bound.
        if (seconds > 0.55f && seconds < 1.95f) {
            // Strength 0.25 during the hold: at most a quarter degree about each axis.
            EXPECT_LE(angle, 0.25f * std::sqrt(3.0f) + 1e-3f) << seconds;
            largestInHold = std::max(largestInHold, angle);
        }
        if (seconds > 2.55f) {
            // The rig sits at the origin, so the camera's own pose is its world pose, bit for bit.
            EXPECT_EQ(camera->transform().localPosition(), eye) << seconds;
            EXPECT_EQ(camera->transform().localRotation(), unshaken) << seconds;
        }
    }
    // The upper bound alone would also hold for a camera that never shook; this shows that it did.
    EXPECT_GT(largestInHold, 0.02f);
}

TEST_F(CameraRigTest, ACutStopsARunningShakeAtOnce) {
    BuildRig();
    FlyIn();
    rig->AddShake(1.0f, 2.0f);
    Run(0.3f);
    // About 0.7 of the trauma is left after 0.3 s, so the cut really meets a running shake.
    ASSERT_GT(State().shake.trauma, 0.5f);
    CameraViewPose view = ViewFacing(30.0f);
    view.arriveSensitivty = 0.0f;  // no time: a cut
    rig->GoToView(view, -1);
    // Read before any frame runs: the call itself must clear the shake, not the next update.
    EXPECT_EQ(State().shake.trauma, 0.0f);
    EXPECT_EQ(State().shake.time_sustain, 0.0f);
    Frame();
    const glm::vec3 eye = State().current.EyePosition();
    EXPECT_EQ(camera->transform().localPosition(), eye);
    EXPECT_EQ(camera->transform().localRotation(),
              glm::normalize(engine::LookRotation(State().current.lookTarget - eye)));
}

// ---- authored data ---------------------------------------------------------------------------

TEST(CameraRegistration, TheRigIsAuthoredWithItsShakeSettings) {
    game::RegisterFrameworkCameraComponents();
    const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find("GameCamera");
    ASSERT_NE(type, nullptr);
    // The lookups below use at(), which throws on a missing key, so the field's presence is
    // settled first.
    ASSERT_TRUE(type->HasField("shakeSettings"));
    std::unique_ptr<engine::Component> component = type->create();
    auto* rig = dynamic_cast<GameCamera*>(component.get());
    ASSERT_NE(rig, nullptr);

    engine::LoadContext ctx;
    ctx.file = "scenes/Level99.json";
    ctx.objectPath = "/GameCamera";
    ctx.field = "shakeSettings";
    EXPECT_TRUE(
        type->fields.at("shakeSettings")(*rig, nlohmann::json{{"TraumaPower", 3}, {"Parallax", 0.5}}, ctx));
    EXPECT_FLOAT_EQ(rig->shakeSettings.TraumaPower, 3.0f);
    EXPECT_FLOAT_EQ(rig->shakeSettings.Parallax, 0.5f);
    EXPECT_FLOAT_EQ(rig->shakeSettings.YawRate, 25.0f);  // untouched fields keep their defaults

    // An unknown key makes the setter return false and leaves an error naming the field and the
    // key joined by a dot.
    EXPECT_FALSE(type->fields.at("shakeSettings")(*rig, nlohmann::json{{"Wobble", 1}}, ctx));
    // Taking back() of an empty list is undefined, so the test stops here if nothing was reported.
    ASSERT_TRUE(ctx.HasErrors());
    EXPECT_NE(ctx.Errors().back().find("shakeSettings.Wobble"), std::string::npos);
}

}  // namespace
}  // namespace camera_test

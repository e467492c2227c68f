/*
 * Checks how tracks turn clip time into values and where those values end up. Most tests put an
 * animator on a parent object, step to a known time and compare the transform, active flag or fake
 * component with the value worked out by hand. Two tests leave the animator out and call Prepare
 * and Sample on a track directly, to pin down the curve between keys and the error texts.
 */
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "AnimTestSupport.h"
#include "engine/scene/Transform.h"

namespace animtest {
namespace {

using ClipTest = AnimFixture;

// Same rotation, either sign of the quaternion.
bool SameRotation(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f; }

TEST_F(ClipTest, MovesAndTurnsADescendantNamedByPath) {
    GameObject* doll = scene->CreateObject("Doll");
    GameObject* wing = scene->CreateObject("Wing", doll);
    GameObject* left = scene->CreateObject("Left", wing);
    auto* animator = doll->AddComponent<Animator>();
    // The first two tracks reach Left through Wing, while the empty path animates the doll itself.
    animator->clips.push_back(Clip("Flap", 1.0f, false,
                                   {Track("Wing/Left", "position", {Key(0, {0, 0, 0}), Key(1, {0, 2, 4})}),
                                    Track("Wing/Left", "rotation", {Key(0, {0, 0, 0}), Key(1, {0, 90, 0})}),
                                    Track("", "scale", {Key(0, {1, 1, 1}), Key(1, {3, 3, 3})})}));

    // Half of a one-second clip: position (0, 1, 2), a turn of 45 of the 90 degrees, and scale 2
    // between 1 and 3.
    Step(0.5f);
    EXPECT_TRUE(animator->IsInState("Flap"));  // with no states, each clip is one
    EXPECT_NEAR(left->transform().localPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(left->transform().localPosition().z, 2.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(left->transform().localRotation(), EulerDegreesToQuat({0, 45, 0})));
    EXPECT_NEAR(doll->transform().localScale().x, 2.0f, 1e-5f);
    // Wing is only a stage on the path and must not move itself.
    EXPECT_EQ(wing->transform().localPosition(), glm::vec3(0));

    // This brings the total to 2 s, twice the clip's length, yet the normalized time stays at 1.
    Steps(3, 0.5f);  // a clip that does not loop holds its last pose
    EXPECT_NEAR(left->transform().localPosition().z, 4.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(left->transform().localRotation(), EulerDegreesToQuat({0, 90, 0})));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
}

TEST_F(ClipTest, ActiveFlagStepsFromKeyToKey) {
    GameObject* box = scene->CreateObject("Box");
    GameObject* lid = scene->CreateObject("Lid", box);
    auto* animator = box->AddComponent<Animator>();
    animator->clips.push_back(
        Clip("Blink", 1.0f, false, {Track("Lid", "active", {Key(0, {1}), Key(0.5f, {0}), Key(0.8f, {1})})}));
    // The flag is not interpolated: a key's value holds until the next key and changes exactly on
    // it. So 0.45 still shows the key at 0, while 0.5 already shows the second one.
    const struct {
        float time;
        bool active;
    } cases[] = {{0.0f, true}, {0.45f, true}, {0.5f, false}, {0.79f, false}, {0.8f, true}, {1.0f, true}};
    for (const auto& c : cases) {
        // Play sets the position, and the step of zero length then writes the pose without moving
        // past it.
        animator->Play("Blink", c.time);
        Step(0.0f);
        EXPECT_EQ(lid->activeSelf(), c.active) << "at " << c.time;
    }
}

TEST_F(ClipTest, ColourAndAlphaReachEveryTintableComponent) {
    GameObject* lamp = scene->CreateObject("Lamp");
    GameObject* glow = scene->CreateObject("Glow", lamp);
    GameObject* shade = scene->CreateObject("Shade", lamp);
    auto* glowTint = glow->AddComponent<FakeTint>();
    // A second tintable on the same object, to show that the track does not stop at the first one
    // it finds.
    auto* glowTint2 = glow->AddComponent<FakeTint>();
    auto* shadeTint = shade->AddComponent<FakeTint>();
    // Three different channel values, so that an alpha track which also wrote the colour would
    // show.
    shadeTint->tint = {0.2f, 0.3f, 0.4f, 1.0f};
    auto* animator = lamp->AddComponent<Animator>();
    animator->clips.push_back(Clip("Fade", 1.0f, false,
                                   {Track("Glow", "color", {Key(0, {1, 0, 0, 1}), Key(1, {0, 0, 1, 0})}),
                                    Track("Shade", "alpha", {Key(0, {1}), Key(1, {0})})}));
    Step(0.25f);
    // A quarter of the way: red falls from 1 to 0.75, blue rises from 0 to 0.25, and alpha falls
    // to 0.75 as the fourth value of the colour keys.
    EXPECT_NEAR(glowTint->tint.r, 0.75f, 1e-5f);
    EXPECT_NEAR(glowTint->tint.b, 0.25f, 1e-5f);
    EXPECT_NEAR(glowTint->tint.a, 0.75f, 1e-5f);
    EXPECT_EQ(glowTint2->tint, glowTint->tint);
    EXPECT_NEAR(shadeTint->tint.a, 0.75f, 1e-5f);
    EXPECT_NEAR(shadeTint->tint.g, 0.3f, 1e-6f);  // alpha alone leaves the colour
}

TEST_F(ClipTest, RgbColourKeepsAlphaAndRectAndNamedFloatGoThroughTheirMixIns) {
    GameObject* panel = scene->CreateObject("Panel");
    auto* tint = panel->AddComponent<FakeTint>();
    // A colour track with three values per key has no alpha, so this 0.4 has to survive it.
    tint->tint.a = 0.4f;
    auto* rect = panel->AddComponent<FakeRect>();
    auto* animator = panel->AddComponent<Animator>();
    animator->clips.push_back(Clip("Unroll", 2.0f, false,
                                   {Track("", "color", {Key(0, {0, 0, 0}), Key(2, {1, 1, 1})}),
                                    Track("", "size", {Key(0, {100, 10}), Key(2, {100, 810})}),
                                    Track("", "fill", {Key(0, {0}), Key(2, {1})}),
                                    Track("", "float:_DissolveAmount", {Key(0, {1}), Key(2, {0})})}));
    // Half of the two-second clip: the height is 10 + 800 / 2 = 410, and fill and the named float
    // are both at 0.5, coming from opposite ends.
    Step(1.0f);
    EXPECT_NEAR(tint->tint.r, 0.5f, 1e-5f);
    EXPECT_NEAR(tint->tint.a, 0.4f, 1e-6f);
    EXPECT_NEAR(rect->size.y, 410.0f, 1e-3f);
    EXPECT_NEAR(rect->fill, 0.5f, 1e-5f);
    // The part after "float:" is the name passed on. Its presence is asserted first because
    // operator[] below would insert a missing name.
    ASSERT_EQ(rect->floats.count("_DissolveAmount"), 1u);
    EXPECT_NEAR(rect->floats["_DissolveAmount"], 0.5f, 1e-5f);
}

TEST_F(ClipTest, TangentsShapeTheSegmentBetweenKeys) {
    AnimationTrack track = Track("", "fill", {Key(0, {0}), Key(1, {1})});
    std::string error;
    ASSERT_TRUE(track.Prepare(error)) << error;
    float v = 0;
    track.Sample(0.25f, &v);
    EXPECT_NEAR(v, 0.25f, 1e-5f);  // without tangents: straight

    track.keys[0].outTangents = {0};
    track.keys[1].inTangents = {0};
    // The tangents were changed, so the track is prepared again before it is sampled.
    ASSERT_TRUE(track.Prepare(error)) << error;
    track.Sample(0.25f, &v);
    // With zero slope at both keys the cubic is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(v, 0.15625f, 1e-5f);  // flat at both ends: eases in and out
    // Times before the first key or after the last give that key's value; nothing is extrapolated.
    track.Sample(-1.0f, &v);
    EXPECT_EQ(v, 0.0f);
    track.Sample(2.0f, &v);
    EXPECT_EQ(v, 1.0f);
}

TEST_F(ClipTest, MalformedTracksAreRefusedWithTheReason) {
    // Each fragment is a part of the expected error. A colour key may hold three or four values,
    // but the keys of one track must agree with its first, and "float:" without a name after it
    // counts as an unknown property.
    const struct {
        AnimationTrack track;
        const char* fragment;
    } cases[] = {
        {Track("", "colour", {Key(0, {1})}), "unknown property \"colour\""},
        {Track("Arm", "position", {Key(0, {0, 0, 0}), Key(1, {0, 1})}),
         "key 1: has 2 values, position takes 3"},
        {Track("", "color", {Key(0, {1, 1, 1}), Key(1, {1, 1, 1, 1})}), "as many as the first key"},
        {Track("", "alpha", {}), "no keys"},
        {Track("", "float:", {Key(0, {1})}), "unknown property"},
    };
    for (const auto& c : cases) {
        AnimationTrack track = c.track;
        std::string error;
        EXPECT_FALSE(track.Prepare(error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST_F(ClipTest, ATrackWhoseObjectIsMissingOrGoneIsSkipped) {
    GameObject* box = scene->CreateObject("Box");
    GameObject* lid = scene->CreateObject("Lid", box);
    auto* animator = box->AddComponent<Animator>();
    animator->clips.push_back(Clip("Open", 1.0f, true,
                                   {Track("Nowhere", "position", {Key(0, {0, 0, 0}), Key(1, {1, 1, 1})}),
                                    Track("Lid", "position", {Key(0, {0, 0, 0}), Key(1, {1, 1, 1})})}));
    Step(0.5f);
    Step(0.1f);
    // The track beside the unresolved one still plays: 0.5 + 0.1 = 0.6 along a one-second clip.
    EXPECT_NEAR(lid->transform().localPosition().x, 0.6f, 1e-5f);
    // Two steps were taken, so a single line shows that the missing object is not reported again
    // each frame.
    EXPECT_EQ(std::count_if(
                  Log::Lines().begin(), Log::Lines().end(),
                  [](const LogLine& l) { return l.text.find("no object \"Nowhere\"") != std::string::npos; }),
              1);
    lid->Destroy();
    // Flushed before the next step, so the object is really gone when its track comes up; lid must
    // not be used from here on.
    world.FlushDestroyed();
    Step(0.1f);  // nothing left to write to, nothing breaks
    EXPECT_TRUE(animator->IsInState("Open"));
}

}  // namespace
}  // namespace animtest

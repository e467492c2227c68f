/*
 * Checks how pointer input becomes presses on scene objects and finger gestures. The DemoScene
 * tests send taps and drags through the harness and read the counters of a probe on the box. The
 * gesture tests feed events straight into an Input, where BeginFrame turns what has arrived into
 * the state the queries then report.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "tests/harness/FixtureComponents.h"
#include "tests/harness/Harness.h"

namespace {

struct DemoScene : ::testing::Test {
    harness::Harness h{harness::HarnessOptions{.assetRoot = HALVIK_TEST_DIR "/fixtures", .scene = "Demo"}};
    // Bound once the harness above has loaded the scene, so `h` must stay declared first.
    harness::TapProbe& probe = *h.Get<harness::TapProbe>("/Box");
};

TEST_F(DemoScene, ATapOnAColliderReachesPressAndRelease) {
    ASSERT_TRUE(h.Tap("/Box"));
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_TRUE(h.Find("/Lamp")->activeSelf());
}

TEST_F(DemoScene, APressOnEmptySpaceReachesNothing) {
    h.TapAt({20, 2400});
    EXPECT_EQ(probe.downs, 0);
    EXPECT_EQ(probe.ups, 0);
}

TEST_F(DemoScene, TheReleaseGoesToThePressedColliderWhereverThePointerIs) {
    // The drag ends away from the box, yet the box must still receive the release that matches its
    // press.
    h.DragAt(*h.ScreenPointOf("/Box"), {600, 900}, 0.3f);
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
}

TEST_F(DemoScene, ADisabledColliderOrInactiveObjectTakesNoPress) {
    h.Find("/Box")->GetComponent<engine::Collider>()->SetEnabled(false);
    h.Tap("/Box");
    EXPECT_EQ(probe.downs, 0);
    // Enabled again so that the second half tests the inactive object alone.
    h.Find("/Box")->GetComponent<engine::Collider>()->SetEnabled(true);
    h.Find("/Box")->SetActive(false);
    h.TapAt(h.screenCentre());
    EXPECT_EQ(probe.downs, 0);
}

TEST(Gestures, FingersGiveScreenDeltaAndPinchScale) {
    engine::Input input;
    input.FingerDown(0, {100, 100});
    input.FingerDown(1, {300, 100});
    input.BeginFrame(1.0f / 60.0f);
    auto fingers = input.GetFingers(false, false, 0);
    ASSERT_EQ(fingers.size(), 2u);
    // Both fingers have only just landed, so there is no earlier distance to compare with and the
    // scale is neutral.
    EXPECT_FLOAT_EQ(input.PinchScale(fingers, 0.1f), 1.0f);
    // Spread 10 % and move the centre right by 5 px.
    input.FingerMove(0, {95, 100});
    // The distance grows from 200 to 220, a scale of 1.1, and the midpoint moves from x = 200 to
    // 205.
    input.FingerMove(1, {315, 100});
    input.BeginFrame(1.0f / 60.0f);
    fingers = input.GetFingers(false, false, 0);
    EXPECT_NEAR(input.PinchScale(fingers, 0.1f), 1.1f, 1e-5f);
    EXPECT_NEAR(input.PinchRatio(fingers, 0.1f), 1.0f / 1.1f, 1e-5f);
    EXPECT_EQ(engine::Input::ScreenDelta(fingers), glm::vec2(5, 0));
    // Finger filters: a required count, fingers that started over the canvas.
    EXPECT_TRUE(input.GetFingers(false, false, 1).empty());
    input.FingerUp(0);
    input.FingerUp(1);
    input.BeginFrame(1.0f / 60.0f);
    input.FingerDown(2, {10, 10});
    // The callback decides what counts as canvas. Finger 2 lands at x = 10, inside it, so passing
    // true as the first argument filters it out.
    input.BeginFrame(1.0f / 60.0f, [](glm::vec2 p) { return p.x < 50; });
    EXPECT_TRUE(input.GetFingers(true, false, 0).empty());
    EXPECT_EQ(input.GetFingers(false, false, 0).size(), 1u);
}

TEST(Gestures, TheWheelFeedsThePinchScale) {
    engine::Input input;
    input.Wheel(1.0f);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_NEAR(input.PinchScale({}, 0.2f), 1.2f, 1e-6f);
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(input.PinchScale({}, 0.2f), 1.0f);  // one frame only
    input.Wheel(-1.0f);
    input.BeginFrame(1.0f / 60.0f);
    // A notch back gives the reciprocal of a notch forward, so the two cancel out.
    EXPECT_NEAR(input.PinchScale({}, 0.2f), 1.0f / 1.2f, 1e-6f);
}

TEST(Gestures, APressAndReleaseInOneFrameAreBothSeenAndALaterPressWaits) {
    engine::Input input;
    input.PointerDown({10, 10});
    input.PointerUp({10, 10});
    input.PointerDown({20, 20});
    input.BeginFrame(1.0f / 60.0f);
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerReleased());
    input.BeginFrame(1.0f / 60.0f);
    // The second press was held back from the first frame, whose press and release were already
    // taken; its position arrives with it.
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_EQ(input.pointerPosition(), glm::vec2(20, 20));
}

}  // namespace

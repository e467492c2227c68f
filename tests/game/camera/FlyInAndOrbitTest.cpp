// The rig's start, the fly-in into the room orbit and orbiting by swipes.
#include <cmath>
#include <limits>

#include "tests/game/camera/CameraRigFixture.h"

namespace camera_test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// No move has been asked for, so two seconds of frames must write nothing to the camera. The
// authored 45 degree field of view shows this too, since the orbit would bring it to 30.
TEST_F(CameraRigTest, BeforeTheFlyInTheCameraKeepsItsAuthoredPose) {
    BuildRig();
    EXPECT_EQ(rig->mode, CameraMode::Start);
    Run(2.0f);
    EXPECT_EQ(Eye(), authoredEye);
    EXPECT_EQ(camera->transform().rotation(), authoredRotation);
    EXPECT_EQ(camera->fieldOfView, 45.0f);
}

TEST_F(CameraRigTest, FlyInStartsAtTheStartPoseAndSettlesOnTheFirstOrbitPosition) {
    BuildRig();
    rig->GotoMainCamera(false);

    // The start pose, as the rig holds it at the moment of the call.
    const auto& start = State().current;
    // From the target (0, 0, 1.5) to the eye is (20, 20, -1.5), of length 28.324. Its pitch is
    // asin(20 / 28.324) = 44.92 degrees, and the yaw is that of the opposite, looking direction:
    // atan2(-20, 1.5) = -85.71 degrees.
    ExpectNear(start.EyePosition(), {20.0f, 20.0f, 0.0f}, 1e-4f);
    ExpectNear(start.lookTarget, {0.0f, 0.0f, 1.5f}, 1e-6f);
    EXPECT_NEAR(start.lookOffset.yaw_rad * engine::Rad2Deg, -85.71f, 0.01f);
    EXPECT_NEAR(start.lookOffset.pitch_rad * engine::Rad2Deg, 44.92f, 0.01f);
    EXPECT_NEAR(start.lookOffset.distance, 28.324f, 0.001f);
    EXPECT_FLOAT_EQ(start.fieldOfView, 30.0f);
    EXPECT_FLOAT_EQ(State().time_total, 1.5f);
    EXPECT_EQ(rig->mode, CameraMode::Explore);

    Frame();
    // The first frame may move only slightly from the start pose; a larger distance would mean a
    // visible jump.
    EXPECT_NEAR(glm::distance(Eye(), glm::vec3(20.0f, 20.0f, 0.0f)), 0.0f, 0.05f);

    Run(8.0f);
    // The first orbit position follows from yaw -45, pitch 10, distance 25 and a look-at height of
    // 2.5. The eye's height is 2.5 + 25 sin 10 = 6.841, and the level distance 25 cos 10 = 24.62
    // splits evenly into 17.409 on x and -17.409 on z.
    ExpectNear(Eye(), {17.409f, 6.841f, -17.409f}, 0.01f);
    ExpectNear(Forward(), glm::normalize(glm::vec3(0.0f, 2.5f, 0.0f) - Eye()), 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 30.0f, 1e-3f);
    EXPECT_NEAR(CurrentYawDegrees(), -45.0f, 0.02f);
    EXPECT_NEAR(State().current.lookOffset.pitch_rad * engine::Rad2Deg, 10.0f, 0.01f);
    EXPECT_NEAR(State().current.lookOffset.distance, 25.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 100.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
}

TEST_F(CameraRigTest, AStartPoseWithoutDirectionCutsStraightToTheOrbit) {
    // Putting the eye on the start pose's own look-at point leaves no direction to look along, so
    // the rig drops the start pose and is on the orbit after one frame.
    settings.cameraOrbitSettings.InitialCameraTarget.eyePosition = glm::vec3(0.0f, 0.0f, 1.5f);
    BuildRig();
    rig->GotoMainCamera(false);
    Frame();
    ExpectNear(Eye(), {17.409f, 6.841f, -17.409f}, 0.01f);
}

TEST_F(CameraRigTest, WithoutTheStartUpObjectTheRigOnlyRegistersItself) {
    // Cleared before the rig is built, because the rig looks for the start-up object while it
    // starts. The asset's 50 degrees differs from the default 30, so a copy would show.
    game::Main::instance = nullptr;
    settings.cameraOrbitSettings.FieldOfView = 50.0f;
    BuildRig();
    EXPECT_EQ(GameCamera::instance, rig);
    EXPECT_EQ(GameCamera::mainCamera.Get(), camera);
    EXPECT_FLOAT_EQ(rig->orbitSettings.FieldOfView, 30.0f);  // never copied from the asset
    EXPECT_FLOAT_EQ(camera->farClipPlane, 500.0f);           // clip planes untouched
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 1.0f);
    Run(1.0f);
    EXPECT_EQ(Eye(), authoredEye);
}

TEST_F(CameraRigTest, TheLiveRigIsKnownOnlyWhileEnabled) {
    BuildRig();
    EXPECT_EQ(GameCamera::instance, rig);
    rig->gameObject().SetActive(false);
    EXPECT_EQ(GameCamera::instance, nullptr);
    rig->gameObject().SetActive(true);
    EXPECT_EQ(GameCamera::instance, rig);
    rig->gameObject().Destroy();
    // The check comes one frame after Destroy, so it holds whether the rig lets go in the call
    // itself or by the end of that frame.
    Frame();
    EXPECT_EQ(GameCamera::instance, nullptr);
}

TEST_F(CameraRigTest, ASwipeTurnsTheTargetYawAndAnnouncesIt) {
    BuildRig();
    FlyIn();
    rig->OnDelta(100.0f, 0.0f);
    ASSERT_EQ(orbit.yaws.size(), 1u);
    // A swipe of 100 turns the orbit by 40 degrees, from -45 to -5. The event carries the target
    // yaw at once, while the current yaw only gets there over the frames that follow.
    EXPECT_NEAR(orbit.yaws[0], -5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(State().time_total, 0.25f);
    Run(2.0f);
    EXPECT_NEAR(CurrentYawDegrees(), -5.0f, 0.01f);
    EXPECT_NEAR(HeadingDegrees(Forward()), -5.0f, 0.01f);
}

TEST_F(CameraRigTest, AnUpwardSwipeFromTheBottomReachesTheTopOfTheOrbit) {
    BuildRig();
    FlyIn();
    // A negative y is upward. One swipe of 100 covers the full range: look-at height 2.5 to 2.6,
    // pitch 10 to 55 degrees and distance 25 to 20.
    rig->OnDelta(0.0f, -100.0f);
    Run(3.0f);
    EXPECT_NEAR(State().current.lookTarget.y, 2.6f, 1e-4f);
    EXPECT_NEAR(State().current.lookOffset.pitch_rad * engine::Rad2Deg, 55.0f, 0.01f);
    EXPECT_NEAR(State().current.lookOffset.distance, 20.0f, 0.01f);
    // And a downward one goes back to the bottom.
    rig->OnDelta(0.0f, 100.0f);
    Run(3.0f);
    EXPECT_NEAR(State().current.lookOffset.pitch_rad * engine::Rad2Deg, 10.0f, 0.01f);
}

TEST_F(CameraRigTest, TwoSwipesWithinOneSmoothingTimeAddUp) {
    BuildRig();
    FlyIn();
    rig->OnDelta(50.0f, 0.0f);
    Frame();
    // The second swipe has to build on the target of -25, not on the current yaw, which has hardly
    // left -45 after one frame. Starting from the current yaw would lose most of the first swipe.
    rig->OnDelta(50.0f, 0.0f);
    ASSERT_EQ(orbit.yaws.size(), 2u);
    EXPECT_NEAR(orbit.yaws[0], -25.0f, 1e-4f);
    EXPECT_NEAR(orbit.yaws[1], -5.0f, 1e-4f);
    Run(2.0f);
    EXPECT_NEAR(CurrentYawDegrees(), -5.0f, 0.01f);
}

TEST_F(CameraRigTest, ASwipeDuringTheFlyInFollowsWithWhatRemainsOfIt) {
    BuildRig();
    rig->GotoMainCamera(false);
    Run(0.2f);
    // On a settled orbit a swipe gets 0.25 s; here that would squeeze the rest of the fly-in into
    // a quarter of a second.
    rig->OnDelta(100.0f, 0.0f);
    // 1.3 s of the fly-in remain, counted up to 1 s.
    EXPECT_FLOAT_EQ(State().time_total, 1.0f);
}

TEST_F(CameraRigTest, SwipesAreIgnoredBeforeTheFlyInAndInAView) {
    BuildRig();
    rig->OnDelta(100.0f, 50.0f);
    EXPECT_TRUE(orbit.yaws.empty());
    // No move has begun, so there is no target yet, and the ignored swipe must not create one.
    EXPECT_FALSE(State().final.Valid());
    Run(0.5f);
    EXPECT_EQ(Eye(), authoredEye);

    FlyIn();
    const CameraViewPose view = ViewFacing(30.0f);
    rig->GoToView(view, -1);
    Run(0.2f);
    // A copy, not a reference, so that it still holds the old target after the swipe. The view
    // move is only 0.2 s old, so a disturbed target would also spoil the arrival checked below.
    const auto target = State().final;
    rig->OnDelta(100.0f, 50.0f);
    EXPECT_TRUE(orbit.yaws.empty());
    EXPECT_EQ(State().final.lookOffset.yaw_rad, target.lookOffset.yaw_rad);
    EXPECT_EQ(State().final.lookTarget, target.lookTarget);
    Run(5.0f);
    ExpectNear(Eye(), view.cameraPosition, 1e-3f);

    // The tutorial's lock works the same way.
    rig->GotoMainCamera(false);
    Run(2.0f);
    // Setting the mode is enough to lock the orbit: swipes are dropped again even though the rig
    // has already flown in.
    rig->mode = CameraMode::Start;
    rig->OnDelta(100.0f, 0.0f);
    EXPECT_TRUE(orbit.yaws.empty());
}

TEST_F(CameraRigTest, TheOrbitEventIsNotWrappedPastHalfATurn) {
    BuildRig();
    FlyIn();
    // Six turns of 40 degrees from -45, each allowed to settle.
    for (int i = 0; i < 6; ++i) {
        rig->OnDelta(100.0f, 0.0f);
        Run(2.0f);
    }
    ASSERT_EQ(orbit.yaws.size(), 6u);
    // -45 + 6 x 40 = 195 is announced as it stands, so listeners can follow a yaw that keeps
    // growing. The heading measured from the camera is the same direction wrapped: 195 - 360 =
    // -165.
    EXPECT_NEAR(orbit.yaws.back(), 195.0f, 1e-3f);
    EXPECT_NEAR(HeadingDegrees(Forward()), -165.0f, 0.01f);
}

TEST_F(CameraRigTest, TheSwipeDivisorScalesDeltas) {
    BuildRig();
    FlyIn();
    GameCamera::deltaScale = 0.5f;
    // Deltas are divided by the scale, so 50 / 0.5 counts as 100 and turns the usual 40 degrees.
    rig->OnDelta(50.0f, 0.0f);
    ASSERT_EQ(orbit.yaws.size(), 1u);
    EXPECT_NEAR(orbit.yaws[0], -5.0f, 1e-4f);
}

TEST_F(CameraRigTest, NonFiniteSwipesCountAsNoSwipe) {
    BuildRig();
    FlyIn();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A swipe that cannot be used still announces the yaw, unchanged at -45, which is why two
    // events are expected. The second call gets there through a division by zero.
    rig->OnDelta(nan, inf);
    GameCamera::deltaScale = 0.0f;  // a broken divisor as well
    rig->OnDelta(10.0f, -10.0f);
    Run(1.0f);
    ASSERT_EQ(orbit.yaws.size(), 2u);
    EXPECT_NEAR(orbit.yaws[0], -45.0f, 1e-3f);
    EXPECT_NEAR(orbit.yaws[1], -45.0f, 1e-3f);
    EXPECT_TRUE(IsFinite(Eye()));
    EXPECT_TRUE(IsFinite(camera->transform().rotation()));
    EXPECT_NEAR(CurrentYawDegrees(), -45.0f, 0.01f);
}

}  // namespace
}  // namespace camera_test

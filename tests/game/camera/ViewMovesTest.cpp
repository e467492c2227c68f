// Moves into views and back to the room, screen-shape adjustments, turns toward a view and the
// guards against broken numbers.
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace camera_test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraRigTest, AViewMoveEndsAtThePoseLookingAtTheViewObject) {
    BuildRig();
    FlyIn();
    CameraViewPose view = ViewFacing(30.0f);
    view.arriveSensitivty = 2.0f;
    rig->GoToView(view, -1);
    EXPECT_EQ(rig->mode, CameraMode::View);
    // The move's length is fixed at the call, before any frame runs, and so are the mode and the
    // clip planes checked around it.
    EXPECT_FLOAT_EQ(State().time_total, 0.5f * 2.0f);  // viewZoomTime x arrival factor
    EXPECT_FLOAT_EQ(camera->farClipPlane, 80.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.3f);
    Run(10.0f);
    ExpectNear(Eye(), view.cameraPosition, 1e-3f);
    ExpectNear(Forward(), glm::normalize(view.lookAt - view.cameraPosition), 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-3f);
}

TEST_F(CameraRigTest, LeavingAViewSnapsTheYawToOneOfFourHeadings) {
    // A look-at range with room in it, so the exit height is visible.
    settings.cameraOrbitSettings.LookAtYMax = 4.5f;
    // With the look-at range now 2.5 to 4.5, an exit height of 0.5 means the middle of the orbit:
    // look-at height 3.5 and pitch (10 + 55) / 2 = 32.5 degrees.
    settings.cameraOrbitSettings.ExitViewNormalizedY = 0.5f;
    BuildRig();
    FlyIn();
    struct Case {
        float viewYaw;
        float exitYaw;
    };
    // 100, 30 and -90 go to the nearest of 110, 70 and -70. A view at 0 lies as far from 70 as
    // from -70, and the case settles that tie on -70. All cases share one rig, so each starts from
    // the orbit pose the one before it left.
    for (const Case c : {Case{100, 110}, Case{30, 70}, Case{0, -70}, Case{-90, -70}, Case{180, 110}}) {
        SCOPED_TRACE(c.viewYaw);
        rig->GoToView(ViewFacing(c.viewYaw), -1);
        Run(5.0f);
        // The exit heading is worked out from the view's yaw, so the camera must really have
        // arrived there first.
        EXPECT_NEAR(CurrentYawDegrees(), c.viewYaw, 0.01f);
        rig->GotoMainCamera(false);
        EXPECT_EQ(rig->mode, CameraMode::Explore);
        EXPECT_FLOAT_EQ(camera->farClipPlane, 100.0f);
        // The target may lie a whole turn away from the heading it stands for.
        EXPECT_NEAR(engine::WrapAngle180(TargetYawDegrees()), c.exitYaw, 1e-3f);
        Run(5.0f);
        EXPECT_NEAR(HeadingDegrees(Forward()), c.exitYaw, 0.01f);
        EXPECT_NEAR(State().current.lookTarget.y, 3.5f, 1e-3f);
        EXPECT_NEAR(State().current.lookOffset.pitch_rad * engine::Rad2Deg, 32.5f, 0.01f);
    }
}

TEST_F(CameraRigTest, WithoutTheSnapTheRoomReappearsAtTheViewsYaw) {
    // A snap yaw of 0 switches the snapping off, so the view's 100 degrees stays instead of
    // becoming 110.
    settings.cameraOrbitSettings.ExitViewSnapYaw = 0.0f;
    BuildRig();
    FlyIn();
    rig->GoToView(ViewFacing(100.0f), -1);
    Run(5.0f);
    rig->GotoMainCamera(false);
    Run(5.0f);
    EXPECT_NEAR(HeadingDegrees(Forward()), 100.0f, 0.01f);
    // The height comes from the view's look-at point (y 1), clamped into the orbit's range.
    EXPECT_NEAR(State().current.lookTarget.y, 2.5f, 1e-3f);
}

TEST_F(CameraRigTest, TheZoomOutTakesTheZoomOutTime) {
    // Unlike the 0.5 s of a move into a view, so the two times cannot be mistaken for each other.
    settings.viewZoomOutTime = 0.8f;
    BuildRig();
    FlyIn();
    rig->GoToView(ViewFacing(30.0f), -1);
    Run(5.0f);
    rig->GotoMainCamera(false);
    EXPECT_FLOAT_EQ(State().time_total, 0.8f);
}

TEST_F(CameraRigTest, WhileLockedAViewMoveTakesTheFirstMoveTimeAndTheNextReturnFliesInAgain) {
    BuildRig();
    FlyIn();
    rig->mode = CameraMode::Start;
    rig->GoToView(ViewFacing(30.0f), -1);
    // The locked rig treats the move as its first one and gives it the fly-in's 1.5 s instead of
    // the 0.5 s view time.
    EXPECT_FLOAT_EQ(State().time_total, 1.5f);
    Run(5.0f);
    rig->mode = CameraMode::Start;
    rig->GotoMainCamera(false);
    // Checked before any frame: the return puts the camera back on the start pose at once and
    // flies in from there, rather than zooming out of the view.
    ExpectNear(State().current.EyePosition(), {20.0f, 20.0f, 0.0f}, 1e-4f);
}

TEST_F(CameraRigTest, AFirstMoveStraightIntoAViewIsACut) {
    BuildRig();
    const CameraViewPose view = ViewFacing(30.0f);
    rig->GoToView(view, -1);
    // A single frame must be enough, since with no earlier move there is no pose to travel from. A
    // normal move of 0.5 s would still be near its beginning.
    Frame();
    ExpectNear(Eye(), view.cameraPosition, 1e-4f);
}

// ---- screen shapes ---------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    int width, height;
    float orbitDistance;  // at the bottom of the orbit
    float orbitFov;
    float viewBackOff;  // along the pose's axis
    float viewFov;
};

class ScreenShapeTest : public CameraRigTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ScreenShapeTest, OrbitAndViewsAdjustToTheScreenShape) {
    const ShapeCase& c = GetParam();
    // The screen has to be set before the rig is built, because the adjusted orbit distance is
    // already in place when BuildRig returns.
    SetScreen(c.width, c.height);
    settings.adjustWideCameraOrbitDistance = 2.0f;
    settings.adjustWideCameraViewDistance = 1.5f;
    settings.adjustTallCameraFieldOfView = 6.0f;
    BuildRig();
    EXPECT_FLOAT_EQ(rig->orbitSettings.LookDistanceMin, c.orbitDistance);
    FlyIn();
    EXPECT_NEAR(State().current.lookOffset.distance, c.orbitDistance, 0.01f);
    EXPECT_NEAR(camera->fieldOfView, c.orbitFov, 1e-3f);

    CameraViewPose view = ViewFacing(30.0f);
    // The back-off is scaled by the view's own factor, 1.5 x 2 = 3 units against its forward
    // direction, while the orbit takes its 2 units unscaled: 25 + 2 = 27.
    view.cameraAdjust = 2.0f;
    rig->GoToView(view, -1);
    Run(4.0f);
    ExpectNear(Eye(), view.cameraPosition - view.cameraForward * c.viewBackOff, 1e-3f);
    EXPECT_NEAR(camera->fieldOfView, c.viewFov, 1e-3f);
}

// By width over height, 0.75 counts as wide and moves the camera back, while about 0.46 counts as
// tall and adds 6 degrees to both fields of view. The shapes at 0.625 and 0.5625 lie between and
// change nothing. The names become part of the test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         ::testing::Values(ShapeCase{"Ipad", 1536, 2048, 27.0f, 30.0f, 3.0f, 40.0f},
                                           ShapeCase{"Tall", 1080, 2340, 25.0f, 36.0f, 0.0f, 46.0f},
                                           ShapeCase{"AndroidTablet", 1200, 1920, 25.0f, 30.0f, 0.0f, 40.0f},
                                           ShapeCase{"HD", 1080, 1920, 25.0f, 30.0f, 0.0f, 40.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, TheArTestSwitchBringsTheOrbitToTableScale) {
    startup.ARTestMode = true;
    BuildRig();
    // Both distances shrink to a tenth, 25 to 2.5 and 20 to 2.
    EXPECT_FLOAT_EQ(rig->orbitSettings.LookDistanceMin, 2.5f);
    EXPECT_FLOAT_EQ(rig->orbitSettings.LookDistanceMax, 2.0f);
}

// ---- frame rate ------------------------------------------------------------------------------

struct EndPose {
    glm::vec3 eye;
    glm::vec3 forward;
    float fov;
};

TEST_F(CameraRigTest, AViewMoveEndsInTheSamePoseAtThirtyAndSixtyFramesPerSecond) {
    const CameraViewPose view = ViewFacing(120.0f, 35.0f, {-1.0f, 0.5f, 1.0f}, 4.0f);
    // The orbit is reached by hand rather than with FlyIn, so that the whole path runs at the
    // given frame length. The pose is returned by value because the next run builds the rig anew.
    auto run = [&](float dt) {
        BuildRig();
        rig->GotoMainCamera(false);
        Run(8.0f, dt);
        rig->GoToView(view, -1);
        EXPECT_FLOAT_EQ(State().time_total, 0.5f);
        Run(4.0f, dt);
        return EndPose{Eye(), Forward(), camera->fieldOfView};
    };
    const EndPose at30 = run(1.0f / 30.0f);
    const EndPose at60 = run(1.0f / 60.0f);
    ExpectNear(at30.eye, at60.eye, 1e-3f);
    ExpectNear(at30.forward, at60.forward, 1e-3f);
    EXPECT_NEAR(at30.fov, at60.fov, 1e-3f);
    // Two runs could agree on the same wrong pose; this ties them to the view.
    ExpectNear(at60.eye, view.cameraPosition, 1e-3f);
}

TEST_F(CameraRigTest, ALongFrameCountsAsOneSecond) {
    BuildRig();
    rig->GotoMainCamera(false);
    rig->AddShake(0.5f, 5.0f);
    Frame(3.0f);
    // The limit of one second applies to the move and the shake alike: 1.5 - 1 = 0.5 s of the
    // fly-in remain, 5 - 1 = 4 s of sustain, and the noise time advances by 1.
    EXPECT_NEAR(State().time_left, 0.5f, 1e-5f);
    EXPECT_NEAR(State().shake.time_sustain, 4.0f, 1e-5f);
    EXPECT_NEAR(State().shake.time_noise, 1.0f, 1e-5f);
}

// ---- turning toward a view -------------------------------------------------------------------

TEST_F(CameraRigTest, ATurnAcrossHalfATurnGoesTheShortWay) {
    BuildRig();
    FlyIn();
    rig->GoToView(ViewFacing(170.0f), -1);
    Run(5.0f);
    const float turn = 20.0f * engine::Deg2Rad;
    // The new rotation is the current yaw plus the turn, unwrapped, so 170 + 20 gives 190.
    // SetRotation then stores the same direction as -170.
    EXPECT_NEAR(rig->GetNewRotation(turn) * engine::Rad2Deg, 190.0f, 0.01f);
    rig->SetRotation(rig->GetNewRotation(turn));
    EXPECT_NEAR(TargetYawDegrees(), -170.0f, 0.01f);
    // Every frame of the turn looks between the two headings, never round the other side.
    for (int i = 0; i < 300; ++i) {
        Frame();
        const float heading = HeadingDegrees(Forward());
        // Going from 170 to -170 by plain numbers would sweep 340 degrees through 0. The short way
        // crosses 180, so no heading may fall between -169.99 and 169.99.
        EXPECT_TRUE(heading >= 169.99f || heading <= -169.99f) << heading;
    }
    EXPECT_NEAR(HeadingDegrees(Forward()), -170.0f, 0.01f);
}

TEST_F(CameraRigTest, ANonFiniteTurnCountsAsNone) {
    BuildRig();
    FlyIn();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_NEAR(rig->GetNewRotation(nan) * engine::Rad2Deg, -45.0f, 0.01f);
    // NaN counts as 0 in both calls, with different results: as a turn it keeps the yaw at -45,
    // but as a yaw to take up it means heading 0.
    rig->SetRotation(nan);
    Run(12.0f);
    EXPECT_NEAR(HeadingDegrees(Forward()), 0.0f, 0.01f);
    EXPECT_TRUE(IsFinite(Eye()));
}

// ---- broken numbers --------------------------------------------------------------------------

TEST_F(CameraRigTest, StillFramesAndZeroTimesLeaveNoNaN) {
    settings.viewZoomTime = 0.0f;
    BuildRig();
    FlyIn();
    rig->OnDelta(100.0f, 0.0f);
    // The swipe has just started a move, so these frames run the smoothing with a time step of
    // zero while there is still a distance to cover.
    for (int i = 0; i < 10; ++i) Frame(0.0f);  // frames of no length mid-move
    EXPECT_TRUE(IsFinite(Eye()));
    rig->GoToView(ViewFacing(30.0f), -1);  // zero time: a cut
    Frame();
    ExpectNear(Eye(), ViewFacing(30.0f).cameraPosition, 1e-4f);
    Frame(0.0f);
    EXPECT_TRUE(IsFinite(Eye()));
    EXPECT_TRUE(IsFinite(camera->transform().rotation()));
}

TEST_F(CameraRigTest, AStraightDownPoseStillGivesAnOrientation) {
    BuildRig();
    FlyIn();
    CameraViewPose down;
    down.lookAt = glm::vec3(0.0f, 0.0f, 0.0f);
    down.cameraPosition = glm::vec3(0.0f, 5.0f, 0.0f);
    // Looking along the up axis leaves no sideways direction to build a rotation from, since the
    // cross product of the two is zero.
    down.cameraForward = glm::vec3(0.0f, -1.0f, 0.0f);
    EXPECT_FALSE(down.Validate("/Views/Down"));
    EXPECT_TRUE(engine::Log::Contains("/Views/Down"));
    // Validate only reports the pose and returns false; the rig still accepts it and has to end up
    // facing down.
    rig->GoToView(down, -1);
    Run(5.0f);
    EXPECT_TRUE(IsFinite(Eye()));
    EXPECT_TRUE(IsFinite(camera->transform().rotation()));
    ExpectNear(Forward(), {0.0f, -1.0f, 0.0f}, 1e-3f);
}

// ---- lending the camera ----------------------------------------------------------------------

TEST_F(CameraRigTest, AKidnappedCameraIsLeftAloneUntilReleased) {
    BuildRig();
    FlyIn();
    engine::GameObject* holder = world.scenes.activeScene()->CreateObject("Holder");
    holder->transform().SetPosition({5.0f, 5.0f, 5.0f});
    rig->AddShake(1.0f, 3.0f);
    // One frame lets the shake start, so the frozen trauma compared below comes from a shake in
    // progress.
    Frame();
    rig->Kidnap(holder);
    EXPECT_EQ(rig->mode, CameraMode::Kidnapped);
    EXPECT_EQ(camera->gameObject().parent(), holder);
    const glm::vec3 kept = Eye();
    const float trauma = State().shake.trauma;
    // Moving the holder by 1 on x must move the camera by just that much; a rig still writing its
    // pose would pull it back to the orbit.
    holder->transform().SetPosition({6.0f, 5.0f, 5.0f});
    Run(1.0f);
    ExpectNear(Eye(), kept + glm::vec3(1.0f, 0.0f, 0.0f), 1e-5f);  // follows its new parent only
    EXPECT_EQ(State().shake.trauma, trauma);                       // the shake is frozen

    const CameraViewPose view = ViewFacing(30.0f);
    rig->Release(view);
    EXPECT_EQ(camera->gameObject().parent(), &rig->gameObject());
    EXPECT_EQ(rig->mode, CameraMode::View);
    // Release takes the camera's actual world position as the start of the move, so the camera
    // leaves from where the holder carried it, without jumping back to its place before the
    // kidnapping.
    ExpectNear(State().current.EyePosition(), kept + glm::vec3(1.0f, 0.0f, 0.0f), 1e-4f);
    EXPECT_FLOAT_EQ(State().current.fieldOfView, 30.0f);
    Run(4.0f);
    ExpectNear(Eye(), view.cameraPosition, 1e-3f);
}

}  // namespace
}  // namespace camera_test

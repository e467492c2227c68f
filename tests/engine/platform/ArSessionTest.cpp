/*
 * Drives a simulated AR session through its hit tests, state changes and frame notices, and checks
 * that the unsupported variant stays inert. Requests to run or pause take effect in Pump, which
 * also delivers the notices, so a request is followed by a pump before its result is checked. The
 * fixture starts with a running session above a bounded floor, while the state test builds its own
 * from scratch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/SimulatedArSession.h"
#include "engine/platform/UnsupportedArSession.h"

using namespace engine;

namespace {

struct ArFixture : ::testing::Test {
    ArFixture() {
        Log::SetEcho(false);
        // The floor lies at y = -1 and its outline runs from z = 1 to z = 3 around the centre at z
        // = 2.
        session.SetFloor(-1.0f, {0.0f, 2.0f}, {1.0f, 1.0f});
        // 1.5 m above the floor, looking down 45 degrees toward +z.
        session.SetCameraPose({{0.0f, 0.5f, 0.0f}, EulerToQuat(45.0f, 0.0f, 0.0f)});
        session.SetProjection(60.0f, 1.0f, 0.05f, 100.0f);
        session.Run({});
        session.Pump();
    }
    SimulatedArSession session;
};

TEST_F(ArFixture, TheCentreOfTheViewHitsTheFloorWhereTheCameraLooks) {
    const std::vector<ArHit> hits =
        session.HitTest({0.5f, 0.5f}, ArHitExistingPlaneGeometry | ArHitEstimatedHorizontalPlane);
    // The view centre falls within the outline, so both plane types answer, the existing plane
    // first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].type, ArHitExistingPlaneGeometry);
    EXPECT_EQ(hits[1].type, ArHitEstimatedHorizontalPlane);
    EXPECT_NEAR(hits[0].pose.position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hits[0].pose.position.y, -1.0f, 1e-4f);
    // Looking down 45 degrees from 1.5 above, the ray travels as far forward as down: z = 1.5 and
    // a length of 2.12.
    EXPECT_NEAR(hits[0].pose.position.z, 1.5f, 1e-4f);
    EXPECT_NEAR(hits[0].distance, 1.5f * std::sqrt(2.0f), 1e-3f);
}

TEST_F(ArFixture, APointBeyondThePlaneOutlineHitsOnlyTheEstimatedPlane) {
    // The upper part of the view meets the floor far ahead, past the outline's far edge at z = 3.
    const std::vector<ArHit> hits =
        session.HitTest({0.5f, 0.85f}, ArHitExistingPlaneGeometry | ArHitEstimatedHorizontalPlane);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].type, ArHitEstimatedHorizontalPlane);
    // At 0.85 the ray rises atan(0.7 * tan 30) = 22 degrees from the centre, leaving 23 below the
    // horizon, and 1.5 / tan 23 is about 3.5.
    EXPECT_GT(hits[0].pose.position.z, 3.0f);
    EXPECT_TRUE(session.HitTest({0.5f, 0.85f}, ArHitExistingPlaneGeometry).empty());
}

TEST_F(ArFixture, NothingIsHitLookingUpWithoutAFloorOrWhilePaused) {
    session.SetCameraPose({{0.0f, 0.5f, 0.0f}, EulerToQuat(-30.0f, 0.0f, 0.0f)});
    EXPECT_TRUE(session.HitTest({0.5f, 0.5f}, ArHitEstimatedHorizontalPlane).empty());

    session.SetCameraPose({{0.0f, 0.5f, 0.0f}, EulerToQuat(45.0f, 0.0f, 0.0f)});
    session.Pause();
    session.Pump();
    EXPECT_TRUE(session.HitTest({0.5f, 0.5f}, ArHitEstimatedHorizontalPlane).empty());

    // Running again, so that the missing floor is the one reason left for the empty result.
    session.Run({});
    session.Pump();
    session.ClearFloor();
    EXPECT_TRUE(session.HitTest({0.5f, 0.5f}, ArHitEstimatedHorizontalPlane).empty());
}

TEST(ArSession, StateChangesAndFramesArriveOnThePump) {
    SimulatedArSession session;
    std::vector<ArSession::State> states;
    int frames = 0;
    ArFrame last;
    Subscription s1 = session.stateChanged.Connect([&](ArSession::State s) { states.push_back(s); });
    Subscription s2 = session.frameUpdated.Connect([&](const ArFrame& f) {
        ++frames;
        last = f;
    });
    session.SetCameraPose({{1.0f, 2.0f, 3.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    session.SetLightEstimate({true, 1600.0f, 5000.0f});

    session.Pump();
    EXPECT_EQ(frames, 0);  // not running yet

    session.Run({});
    EXPECT_EQ(session.state(), ArSession::State::Stopped);
    EXPECT_TRUE(states.empty());
    session.Pump();
    EXPECT_EQ(states, std::vector<ArSession::State>{ArSession::State::Running});
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(last.camera.position, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_FLOAT_EQ(last.light.ambientIntensity, 1600.0f);
    EXPECT_FLOAT_EQ(last.light.ambientColorTemperature, 5000.0f);

    session.Pause();
    session.Pump();
    EXPECT_EQ(states, (std::vector<ArSession::State>{ArSession::State::Running, ArSession::State::Paused}));
    // Pumping while paused reports the state change but adds no frame.
    EXPECT_EQ(frames, 1);

    ArConfig noLight;
    noLight.lightEstimation = false;
    session.Run(noLight);
    session.Pump();
    // The estimate set earlier was not withdrawn, but this run asked for none, so the frame
    // carries no ambient light.
    EXPECT_FALSE(last.light.ambient);
    EXPECT_EQ(session.runCount(), 2);
}

TEST(ArSession, TheDesktopHasNoArSession) {
    Log::SetEcho(false);
    UnsupportedArSession session;
    EXPECT_FALSE(session.IsSupported());
    session.Run({});
    session.Pump();
    EXPECT_EQ(session.state(), ArSession::State::Unsupported);
    EXPECT_TRUE(
        session.HitTest({0.5f, 0.4f}, ArHitExistingPlaneGeometry | ArHitEstimatedHorizontalPlane).empty());
}

}  // namespace

// AR mode of the fixture level: the developer test path that places the level without a
// session, and the simulated session that finds a floor and takes the level through its
// placement states once (detect, place, appear, adjust the height, play), then turns it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AR.h"
#include "core/Game.h"
#include "core/Haptics.h"
#include "core/Main.h"
#include "engine/platform/SimulatedArSession.h"
#include "engine/render/Camera.h"
#include "engine/render/Halo.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"
#include "framework/BaseComponent.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Stand.h"
#include "framework/Touchable.h"
#include "frontend/LevelUI.h"
#include "tests/game/level/LevelTestSupport.h"

namespace leveltest {
namespace {

using State = game::Level::LevelState;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class LevelARTest : public LevelTest {
protected:
    engine::GameObject* content() const { return level()->content.Get(); }
    game::Stand* stand() const { return level()->stand.Get(); }
    bool ControlsShow(State state) const { return hud()->controls[static_cast<size_t>(state)]->activeSelf(); }
};

TEST_F(LevelARTest, TheTestSwitchPlacesAndPlaysTheLevelWithoutASession) {
    BootToPlay([this] { Get<game::Main>("/Main")->ARTestMode = true; });
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->gameMode, game::Game::GameMode::AR);
    EXPECT_EQ(level()->state, State::Play);
    ASSERT_NE(game::AR::instance, nullptr);
    EXPECT_EQ(game::AR::instance->state, static_cast<int>(State::Play));
    EXPECT_TRUE(ControlsShow(State::Play));

    // Placed at the test position with no turn, at table scale, risen onto its stand.
    const float s = 0.1f;
    ExpectNear(content()->transform().localScale(), glm::vec3(s));
    ExpectNear(content()->transform().position(), game::Level::ARTestPosition + glm::vec3(0.0f, s, 0.0f));
    EXPECT_NEAR(level()->baseRotation, 0.0f, 1e-4f);
    EXPECT_TRUE(content()->activeSelf());
    ASSERT_NE(stand(), nullptr);
    EXPECT_FALSE(stand()->tunnel->activeSelf());
    EXPECT_NEAR(stand()->platform->transform().position().y, content()->transform().position().y - 0.045f,
                1e-4f);

    // Every view is live at once; the room's view spots stay off; the rig keeps looking.
    EXPECT_TRUE(Get<game::View>("/Content/Views/DrawerView")->arMode);
    EXPECT_TRUE(Get<game::Touchable>("/Content/Views/DrawerView/KeyPickup")->isActivated);
    EXPECT_FALSE(Get<game::Interactable>("/Content/Room/DrawerSpot")->isActivated);
    EXPECT_TRUE(Find("/GameCamera")->activeSelf());
    EXPECT_FALSE(Find("/PostFX")->activeSelf());

    // No back button in AR.
    level()->OpenView(0, false);
    h->Wait(1.0f);
    EXPECT_FALSE(hud()->backBtn->activeSelf());
}

TEST_F(LevelARTest, TheSimulatedSessionTakesTheLevelThroughItsPlacementStates) {
    engine::SimulatedArSession* session = nullptr;
    StartRun([&] {
        session = &h->engine().platform.UseSimulatedAr();
        session->SetFloor(0.0f, {0.0f, 0.0f}, {5.0f, 5.0f});
        session->SetCameraPose({{0.0f, 1.5f, -2.0f}, engine::EulerDegreesToQuat({40.0f, 0.0f, 0.0f})});
        Get<game::Game>("/Main/Game")->mode = game::Game::GameMode::AR;
    });
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(h->RunUntil([this] { return level() && level()->state == State::Place; }, 12.0f));
    EXPECT_TRUE(game::AR::isSupported);
    EXPECT_EQ(session->runCount(), 1);
    EXPECT_EQ(game::AR::instance->state, static_cast<int>(State::Place));
    EXPECT_TRUE(ControlsShow(State::Place));
    EXPECT_FALSE(Find("/GameCamera")->activeSelf());  // the AR camera looks instead
    EXPECT_TRUE(Find("/Main/AR/ARCamera")->activeSelf());
    ExpectNear(Find("/Main/AR/ARCamera")->transform().localPosition(), {0.0f, 1.5f, -2.0f});

    // The content stands where the middle of the view meets the floor, facing the fixed way,
    // and stays hidden until the player places it.
    const auto hits = session->HitTest(game::Level::PlacementPoint, engine::ArHitExistingPlaneGeometry);
    ASSERT_FALSE(hits.empty());
    const glm::vec3 onFloor = hits.front().pose.position;
    EXPECT_NEAR(content()->transform().position().x, onFloor.x, 1e-3f);
    EXPECT_NEAR(content()->transform().position().z, onFloor.z, 1e-3f);
    EXPECT_NEAR(level()->floor, onFloor.y, 1e-4f);
    EXPECT_NEAR(level()->baseRotation, 90.0f, 1e-3f);
    EXPECT_FALSE(content()->activeSelf());
    ASSERT_NE(stand(), nullptr);
    EXPECT_TRUE(stand()->gameObject().activeSelf());

    // The AR camera draws with the session's lens, and the light under the game camera now
    // follows it, lit by the session's estimate of the room's light.
    session->SetProjection(45.0f, 0.5625f, 0.1f, 100.0f);
    engine::ArLightEstimate estimate;
    estimate.ambientIntensity = 1600.0f;
    estimate.ambientColorTemperature = 5000.0f;
    session->SetLightEstimate(estimate);
    h->Frames(2);
    EXPECT_NEAR(Get<engine::Camera>("/Main/AR/ARCamera")->fieldOfView, 45.0f, 0.01f);
    engine::Light* flashlight = game::AR::instance->flashlight.Get();
    ASSERT_NE(flashlight, nullptr);
    EXPECT_EQ(flashlight->transform().parent(), &Find("/Main/AR/ARCamera")->transform());
    EXPECT_FALSE(flashlight->shadows);
    EXPECT_NEAR(flashlight->intensity, 2.0f, 1e-4f);
    EXPECT_NEAR(flashlight->colorTemperature, 5000.0f, 1e-3f);

    // Play before the room has risen does nothing.
    level()->PlayAR();
    EXPECT_EQ(level()->state, State::Place);

    // The place button: the room appears and rises over two seconds.
    level()->PlaceDoor();
    EXPECT_EQ(level()->state, State::Appear);
    EXPECT_TRUE(content()->activeSelf());
    EXPECT_EQ(SoundCount("ui_cameramoveOUT"), 1u);
    h->Wait(1.0f);
    EXPECT_EQ(level()->state, State::Appear);
    EXPECT_LT(level()->yPostion, level()->floor + level()->baseHeight);
    ASSERT_TRUE(h->RunUntil([this] { return level()->state == State::AdjustHeight; }, 1.5f));
    EXPECT_EQ(game::AR::instance->state, static_cast<int>(State::AdjustHeight));
    EXPECT_NEAR(level()->yPostion, level()->floor + level()->baseHeight, 1e-4f);

    // A swipe up raises it, by a unit per 600 pixels, within its range.
    const float before = level()->yPostion;
    h->Swipe({0.0f, 120.0f}, 0.25f);
    EXPECT_NEAR(level()->yPostion, before + 0.2f, 0.02f);
    h->Swipe({0.0f, 6000.0f}, 0.25f);
    EXPECT_NEAR(level()->yPostion, level()->maxHeight, 1e-4f);

    // The play button.
    level()->PlayAR();
    EXPECT_EQ(level()->state, State::Play);
    EXPECT_EQ(game::AR::instance->state, static_cast<int>(State::Play));
    EXPECT_TRUE(Get<game::View>("/Content/Views/LockboxPuzzle")->arMode);
    h->Wait(1.0f);
    ExpectNear(stand()->tunnel->transform().localScale(), {0.6f, 0.6f, 1.0f});

    // Dragging the base 60 pixels to the right turns the room by -10 degrees.
    stand()->dragBase->DispatchEvent(game::ComponentEventType::Update, glm::vec3(60.0f, 0.0f, 0.0f));
    EXPECT_NEAR(level()->targetBaseRotation, 80.0f, 1e-4f);
    h->Wait(1.0f);
    EXPECT_NEAR(level()->baseRotation, 80.0f, 1e-4f);
    EXPECT_NEAR(content()->transform().eulerAngles().y, 80.0f, 0.01f);

    // Turning the base round: one haptic pulse per sector of the eight, in either direction,
    // and crossing north counts as one sector like any other.
    {
        const bool hapticsWere = game::Haptics::enabled;
        game::Haptics::enabled = true;
        engine::Device& device = h->engine().platform.device;
        auto turn = [&](float pixels, int events) {
            for (int i = 0; i < events; ++i) {
                stand()->dragBase->DispatchEvent(game::ComponentEventType::Update,
                                                 glm::vec3(pixels, 0.0f, 0.0f));
                h->Frames(10);
            }
        };
        turn(60.0f, 2);  // settle at 60 degrees, in sector 1
        const int before = device.hapticMediumCount();
        ASSERT_EQ(level()->currentSection, 1);
        turn(-60.0f, 36);  // 360 degrees back round, through north
        h->Wait(1.0f);
        turn(0.0f, 1);
        EXPECT_EQ(level()->currentSection, 1) << "a full turn comes back to the same sector";
        EXPECT_EQ(device.hapticMediumCount() - before, 8) << "one pulse per sector passed";
        const int settled = device.hapticMediumCount();
        turn(0.0f, 5);
        EXPECT_EQ(device.hapticMediumCount(), settled) << "standing still gives no pulse";
        game::Haptics::enabled = hapticsWere;
    }

    // Reset is refused while locked, and otherwise starts the search again.
    level()->Lock(true, 8.0f);
    level()->ResetAR();
    EXPECT_EQ(level()->state, State::Play);
    level()->Lock(false);
    level()->ResetAR();
    EXPECT_EQ(level()->state, State::DetectGround);
    EXPECT_FALSE(content()->activeSelf());
    level()->PlaceDoor();  // no floor found yet: nothing
    EXPECT_EQ(level()->state, State::DetectGround);
    h->Frames(2);
    EXPECT_EQ(level()->state, State::Place);

    // The completion cover ends the AR level; other covers leave it.
    game::EventManager::FireSystemEvent(game::EventManager::SystemEventType::TransitionInComplete, 4);
    EXPECT_EQ(game::AR::instance->state, static_cast<int>(State::Place));
    game::EventManager::FireSystemEvent(game::EventManager::SystemEventType::TransitionInComplete, 1);
    EXPECT_EQ(game::AR::instance->state, -1);
    EXPECT_FALSE(Find("/Main/AR/ARCamera")->activeSelf());
}

// A halo sized for the room would swamp the table-sized copy: in AR the halos under the content
// go dark, in the normal mode they keep glowing.
TEST_F(LevelARTest, HalosUnderTheContentGoDarkOnlyInAR) {
    for (const bool arMode : {false, true}) {
        SCOPED_TRACE(arMode ? "AR" : "normal");
        StartRun([this, arMode] { Get<game::Main>("/Main")->ARTestMode = arMode; });
        ASSERT_FALSE(HasFatalFailure());
        // The halo is there from the level's start, before the content is placed.
        ASSERT_TRUE(h->RunUntil([this] { return level() && content(); }, 12.0f));
        ASSERT_NE(level()->state, State::Play);
        engine::Ref<engine::Halo> halo(content()->AddComponent<engine::Halo>());
        ASSERT_TRUE(h->RunUntil([this] { return level() && level()->state == State::Play; }, 12.0f));
        ASSERT_NE(halo.Get(), nullptr);
        EXPECT_EQ(halo->enabled(), !arMode);
        EndRun();
        ResetGameState();
    }
}

}  // namespace
}  // namespace leveltest

// The AR tutorial, reached through the developer switch that makes the level play in AR
// without a device: instructions gated by the device's distance to each step's target with the
// move-closer text and the room turned toward the view, the winding key's pulse, either order
// of doll and key, the glow that gives every colour back, and the rule for taking a stopped
// tutorial up again after the room has been placed anew.
#include <gtest/gtest.h>

#include "core/Main.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/GameCamera.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16.h"
#include "levels/level16/TutorialAR.h"
#include "levels/level16/TutorialHud.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using game::TutorialAR;
using Event = game::ComponentEventType;

class TutorialARTest : public Level16Test {
protected:
    void PlayInAR() {
        PlayLevel([this] {
            if (auto* startup = Get<game::Main>("/Main")) startup->ARTestMode = true;
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(tutorialAr()->active);
        // The device's camera stands in for the rig's from here on; the rig leaves it alone.
        engine::Scene* scene = level()->gameObject().scene();
        holder = scene->CreateObject("TestDevice");
        rig()->Kidnap(holder);
    }
    // Puts the device this far from an object.
    void DeviceAt(const std::string& p, float distance) {
        const glm::vec3 target = Find(p)->transform().position();
        engine::Camera::main()->transform().SetPosition(target + glm::vec3(0.0f, 0.0f, -distance));
        h->Frames(2);
    }
    void Send(const std::string& p, Event type = Event::Action) {
        auto* c = Get<game::BaseComponent>(p);
        ASSERT_TRUE(c) << p;
        c->DispatchEvent(type);
    }
    // Steps 0 to 3 done as their components report them; the room is at the explore step.
    void ToExplore() {
        auto* slider = Get<game::Slider>(path::PaintingSlider);
        slider->currentProgress = 0.5f;
        Send(path::PaintingSlider, Event::Update);
        Send(path::GearPickup);
        Send(path::GearTarget);
        auto* gear = Get<game::Rotator>(path::GearRotator);
        gear->currentAngle = 0.31f * gear->maxAngle;
        Send(path::GearRotator, Event::Update);
        ASSERT_EQ(tutorialAr()->currentStep, TutorialAR::EXPLORE);
    }
    // The level goes back to placing the room and is placed and played again, as the heads-up
    // display's reset and play buttons do it.
    void PlaceAgain() {
        level()->ResetAR();
        h->Frames(2);
        ASSERT_EQ(level()->state, game::Level::LevelState::DetectGround);
        level()->PlaceContent(game::Level::ARTestPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        level()->PlaceDoor();
        Wait(2.2f);
        ASSERT_EQ(level()->state, game::Level::LevelState::AdjustHeight);
        level()->PlayAR();
        h->Frames(1);
        ASSERT_EQ(level()->state, game::Level::LevelState::Play);
    }
    engine::GameObject* holder = nullptr;
};

TEST_F(TutorialARTest, TheThresholdShrinksWithTheRoom) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(tutorialAr()->viewThreshold, 8.0f * 0.1f, 1e-5f);
    EXPECT_EQ(level()->gameMode, game::Game::GameMode::AR);
}

TEST_F(TutorialARTest, TheInstructionShowsOnlyNearTheTargetAndTheRoomTurnsTowardTheView) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    DeviceAt(path::PaintingSlider, 5.0f);
    Wait(0.8f);
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::DRAG_PAINTING);
    EXPECT_EQ(hud()->info, "Move closer to the painting.");

    DeviceAt(path::PaintingSlider, 0.5f);
    EXPECT_EQ(hud()->info, "Drag the painting down.");
    EXPECT_TRUE(hud()->shown);

    // Turning toward a view moves the room in a placed session and the rig on the developer
    // path; either way the heading changes.
    const float heading = level()->targetBaseRotation;
    const float yaw = rig()->RigAnimation().final.lookOffset.yaw_rad;
    DeviceAt(path::Spot("DeskSpot"), 3.0f);
    EXPECT_EQ(hud()->info, "Move closer to the painting.");
    EXPECT_TRUE(level()->targetBaseRotation != heading ||
                rig()->RigAnimation().final.lookOffset.yaw_rad != yaw)
        << "the room should turn toward the painting";

    // A step without a distance gate shows its text wherever the device is.
    auto* slider = Get<game::Slider>(path::PaintingSlider);
    slider->currentProgress = 0.5f;
    Send(path::PaintingSlider, Event::Update);
    Send(path::GearPickup);
    Wait(0.8f);
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::USE_GEAR);
    EXPECT_EQ(hud()->info, "Drag the gear onto the machine's axle.");
}

TEST_F(TutorialARTest, TheWindingKeyPulsesWhileTheDeviceIsNearAndEitherOrderStartsItsStep) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    ToExplore();
    ASSERT_FALSE(HasFatalFailure());
    Wait(3.1f);
    EXPECT_FALSE(tutorialAr()->stepInProgress) << "the explore step ends by itself";

    inventory()->CollectItem("Bolt16", glm::vec3(0.0f), true, false);
    Wait(1.0f);
    ASSERT_TRUE(Has("Bolt16"));
    // The key first, then the doll.
    Send(path::WindingKeyPickup);
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::EXPLORE);
    Send(path::DollTarget);
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::USE_WINDING_KEY);
    EXPECT_EQ(tutorialAr()->WindingKeyType(), "Bolt16");

    DeviceAt(path::WindingKeyTarget, 4.0f);
    Wait(0.8f);
    EXPECT_EQ(hud()->info, "Move closer to the blue window.");
    EXPECT_FALSE(inventory()->GetItemOfType("Bolt16")->active);

    DeviceAt(path::WindingKeyTarget, 0.3f);
    EXPECT_EQ(hud()->info, "Drag the winding key onto the doll's back, then wind it up.");
    EXPECT_TRUE(inventory()->GetItemOfType("Bolt16")->active);

    DeviceAt(path::WindingKeyTarget, 4.0f);
    EXPECT_FALSE(inventory()->GetItemOfType("Bolt16")->active);
}

TEST_F(TutorialARTest, TheGlowGivesEveryColourBack) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    auto* slider = Get<game::Slider>(path::PaintingSlider);
    slider->currentProgress = 0.5f;
    Send(path::PaintingSlider, Event::Update);
    ASSERT_EQ(tutorialAr()->currentStep, TutorialAR::PICKUP_GEAR);
    std::vector<std::pair<engine::MeshRenderer*, glm::vec4>> before;
    for (auto* r : Find(path::GearPickup)->GetComponentsInChildren<engine::MeshRenderer>(true))
        before.emplace_back(r, r->material.color);
    Wait(1.2f);
    bool changed = false;
    for (const auto& [r, colour] : before) changed = changed || r->material.color != colour;
    EXPECT_TRUE(changed) << "the gear should glow";
    Send(path::GearPickup);
    for (const auto& [r, colour] : before) EXPECT_EQ(r->material.color, colour) << r->gameObject().name();
}

TEST_F(TutorialARTest, PlacingTheRoomAgainTakesUpAStepThatWasUnderWay) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    Wait(0.8f);
    ASSERT_TRUE(tutorialAr()->stepInProgress);
    PlaceAgain();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::DRAG_PAINTING);
    EXPECT_TRUE(tutorialAr()->stepInProgress);
}

TEST_F(TutorialARTest, PlacingTheRoomAgainLeavesAFinishedStepPaused) {
    PlayInAR();
    ASSERT_FALSE(HasFatalFailure());
    ToExplore();
    ASSERT_FALSE(HasFatalFailure());
    Wait(3.1f);
    ASSERT_FALSE(tutorialAr()->stepInProgress);
    PlaceAgain();
    ASSERT_FALSE(HasFatalFailure());
    Wait(1.0f);
    EXPECT_EQ(tutorialAr()->currentStep, TutorialAR::EXPLORE);
    EXPECT_FALSE(tutorialAr()->stepInProgress);
    EXPECT_FALSE(hud()->shown);

    // The same after the door: "open the door" does not come back.
    auto* knob = Get<game::Rotator>(path::KnobRotator);
    knob->targetAngle = 0.85f * knob->maxAngle;
    Send(path::KnobRotator, Event::Update);
    ASSERT_EQ(tutorialAr()->currentStep, TutorialAR::OPEN_DOOR);
    Wait(2.2f);
    Send(path::DoorTap);
    ASSERT_FALSE(tutorialAr()->stepInProgress);
    PlaceAgain();
    ASSERT_FALSE(HasFatalFailure());
    Wait(2.5f);
    EXPECT_FALSE(tutorialAr()->stepInProgress);
    EXPECT_FALSE(hud()->shown);
}

}  // namespace
}  // namespace level16test

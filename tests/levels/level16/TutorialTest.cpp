// The tutorial's edge cases: the first instruction's timing and what reacts before it, the
// 35% drag, the back step's short delay, the bounds of the look-around heading, the doll
// placed before the winding key is found, a pointer for an item that is not held, the pause
// that falls into the wings' cut-scene, and the restart on every play.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventManager.h"
#include "core/Game.h"
#include "engine/render/Camera.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "frontend/LevelUI.h"
#include "levels/level16/Level16.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialHud.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using game::EventManager;
using game::Tutorial;

class TutorialTest : public Level16Test {
protected:
    bool SpotLive(const std::string& name) const {
        const auto* s = Get<game::Interactable>(path::Spot(name));
        return s && s->isEnabled && s->isActivated;
    }
    float TargetYaw() const { return rig()->RigAnimation().final.lookOffset.yaw_rad * 57.29578f; }
    // Plays steps 0 to 3 and stands in the room at step 4 with the look-around instruction up.
    void ToSwipeStep() {
        Wait(2.1f);
        EnterView("PaintingSpot");
        DragSlider(path::PaintingSlider, 0.5f);
        Wait(0.8f);
        Tap(path::GearPickup);
        Wait(0.8f);
        Back();
        Wait(0.8f);
        ASSERT_EQ(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    }
    void Orbit(float yaw) {
        EventManager::FireLevelEvent(EventManager::LevelEventType::CameraOrbit, level(), game::Payload(yaw));
    }
};

TEST_F(TutorialTest, BeforeTheFirstInstructionNothingReactsAndTheCameraDoesNotOrbit) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    const float yaw = TargetYaw();
    h->Swipe({300.0f, 0.0f}, 0.2f);
    EXPECT_FLOAT_EQ(TargetYaw(), yaw);
    EXPECT_FALSE(hud()->shown);
    for (const char* name : {"PaintingSpot", "MachineSpot", "DeskSpot", "NookSpot", "ShelfSpot"})
        EXPECT_FALSE(SpotLive(name)) << name;
    // A tap on the painting's spot before the instruction does nothing (the fading cover takes it).
    TapAt(*h->ScreenPointOf(path::Spot("PaintingSpot")));
    EXPECT_EQ(OpenViewId(), -1);

    Wait(2.0f);
    EXPECT_TRUE(hud()->shown);
    EXPECT_TRUE(SpotLive("PaintingSpot"));
    for (const char* name : {"MachineSpot", "DeskSpot", "NookSpot", "ShelfSpot"})
        EXPECT_FALSE(SpotLive(name)) << name;
}

TEST_F(TutorialTest, ThePaintingMustBeDraggedBeyondThirtyFivePercent) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    Wait(2.1f);
    EnterView("PaintingSpot");
    auto* slider = Get<game::Slider>(path::PaintingSlider);
    auto* gear = Get<game::Touchable>(path::GearPickup);
    for (float share : {0.2f, 0.3f, 0.34f}) {
        DragSlider(path::PaintingSlider, share);
        Wait(0.5f);
        EXPECT_EQ(tutorial()->currentStep, Tutorial::DRAG_PAINTING) << share;
        EXPECT_FALSE(gear->isEnabled) << share;
        EXPECT_TRUE(slider->isEnabled) << "the painting can be dragged again after " << share;
    }
    DragSlider(path::PaintingSlider, 0.45f);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::PICKUP_GEAR);
    EXPECT_TRUE(tutorial()->paintingRemoved);
    // The glide goes on sending events; they change nothing any more.
    Wait(1.0f);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::PICKUP_GEAR);
    EXPECT_TRUE(tutorial()->stepInProgress);
}

TEST_F(TutorialTest, LeavingThePaintingEndsTheBackStepAMomentLater) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    Wait(2.1f);
    EnterView("PaintingSpot");
    DragSlider(path::PaintingSlider, 0.5f);
    Wait(0.8f);
    Tap(path::GearPickup);
    ASSERT_EQ(tutorial()->currentStep, Tutorial::BACK_BUTTON);
    EXPECT_FALSE(level()->canShowBack);
    Wait(0.8f);
    h->Back();
    EXPECT_EQ(OpenViewId(), -1);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::BACK_BUTTON) << "0.01 s have not passed yet";
    EXPECT_TRUE(hud()->backPulsing);
    h->Frames(1);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    EXPECT_FALSE(hud()->backPulsing);
    EXPECT_TRUE(level()->canShowBack);
}

TEST_F(TutorialTest, TheLookAroundStepEndsOnlyStrictlyInsideFortyToOneHundredThirty) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    ToSwipeStep();
    ASSERT_FALSE(HasFatalFailure());
    for (float yaw : {40.0f, 130.0f, 39.9f, 130.1f, -300.0f, 400.0f}) {
        Orbit(yaw);
        EXPECT_EQ(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK) << yaw;
    }
    Orbit(40.01f);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::ZOOM_ON_MACHINE);
    EXPECT_TRUE(tutorial()->swipeToLookFinished);
    // Later headings change nothing.
    Orbit(90.0f);
    EXPECT_EQ(tutorial()->currentStep, Tutorial::ZOOM_ON_MACHINE);
    EXPECT_EQ(rig()->mode, game::GameCamera::CameraMode::Start);
}

TEST_F(TutorialTest, ADollPlacedBeforeTheKeyIsFoundWaitsForTheNextVisitOfTheBlueWindow) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    PlaceAndTurnGear();
    PullLeverAndWatchWings();
    SearchDesk();
    FreeDoll();
    ASSERT_FALSE(HasFatalFailure());
    Tutorial* t = tutorial();
    ASSERT_EQ(t->currentStep, Tutorial::EXPLORE);

    // The doll goes in while the winding key still lies in the book: the tutorial stays paused.
    EnterView("BlueWindowSpot");
    TurnRotator(path::Hook, -0.4f * 90.0f);
    Wait(0.8f);
    DragRotator(path::Lid, -0.6f * 110.0f);
    Wait(2.4f);
    ASSERT_TRUE(Drop("Doll16", path::DollTarget));
    EXPECT_TRUE(t->dollPlaced);
    EXPECT_EQ(t->currentStep, Tutorial::EXPLORE);
    EXPECT_FALSE(t->stepInProgress);
    Back();

    // Finding the key does not start the winding step by itself.
    OpenBook();
    EXPECT_TRUE(t->windingKeyCollected);
    EXPECT_EQ(t->currentStep, Tutorial::EXPLORE);
    EXPECT_FALSE(t->stepInProgress);

    // The next opening of the blue window does.
    EnterView("BlueWindowSpot");
    EXPECT_EQ(t->currentStep, Tutorial::USE_WINDING_KEY);
    EXPECT_TRUE(t->stepInProgress);
    Wait(0.8f);
    EXPECT_EQ(hud()->info, "Drag the winding key onto the doll's back, then wind it up.");
}

TEST_F(TutorialTest, AnItemNotHeldGetsTheInstructionWithoutAPointer) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    Wait(0.8f);
    ASSERT_TRUE(SwipeUntil(60.0f, [this] { return tutorial()->currentStep != Tutorial::SWIPE_TO_LOOK; }));
    Wait(0.8f);
    // The gear leaves the bar between the step's start and its instruction.
    Tap(path::Spot("MachineSpot"));
    ASSERT_EQ(tutorial()->currentStep, Tutorial::USE_GEAR);
    inventory()->RemoveItemOfType("Gear16");
    Wait(0.8f);
    EXPECT_EQ(hud()->info, "Drag the gear from your inventory onto the machine's axle.");
    EXPECT_FALSE(hud()->arrowActive);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

// The tutorial locks the camera before the machine step, so the move into the machine is the
// rig's first-move kind: its smoothing time is initialViewZoomTime (1.5 s), not viewZoomTime.
// A critically damped glide with that smoothing time covers 90 % of the way in about 2.9 s;
// the time it took is recorded with the test's output, not asserted.
TEST_F(TutorialTest, TheLockedCameraGlidesIntoTheMachineWithTheFirstMoveTime) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    Wait(0.8f);
    ASSERT_TRUE(SwipeUntil(60.0f, [this] { return tutorial()->currentStep != Tutorial::SWIPE_TO_LOOK; }));
    Wait(0.8f);
    ASSERT_EQ(tutorial()->currentStep, Tutorial::ZOOM_ON_MACHINE);
    ASSERT_EQ(rig()->mode, game::GameCamera::CameraMode::Start);
    auto eye = [] { return engine::Camera::main()->transform().position(); };
    const glm::vec3 from = eye();
    Tap(path::Spot("MachineSpot"));
    ASSERT_EQ(OpenViewId(), 6);
    EXPECT_EQ(rig()->mode, game::GameCamera::CameraMode::View);
    EXPECT_FLOAT_EQ(rig()->RigAnimation().time_total, 1.5f);
    // Where it settles, and how long it took to come nine tenths of the way.
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        h->Frames(1);
        path.push_back(eye());
    }
    const float whole = glm::distance(from, path.back());
    ASSERT_GT(whole, 0.01f);
    size_t frames = 0;
    while (frames < path.size() && glm::distance(from, path[frames]) < 0.9f * whole) ++frames;
    RecordProperty("secondsToNineTenthsOfTheMachineGlide",
                   std::to_string(static_cast<float>(frames + 1) / 60.0f));
}

TEST_F(TutorialTest, APauseDuringTheWingsCutSceneOffersNoBackButton) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    Wait(0.8f);
    ASSERT_TRUE(SwipeUntil(60.0f, [this] { return tutorial()->currentStep != Tutorial::SWIPE_TO_LOOK; }));
    Wait(0.8f);
    EnterView("MachineSpot");
    ASSERT_TRUE(Drop("Gear16", path::GearTarget));
    Wait(0.8f);
    TurnRotator(path::GearRotator, 0.31f * 360.0f);
    ASSERT_TRUE(WaitUntil([this] { return tutorial()->currentStep == Tutorial::EXPLORE; }, 1.0f));
    // The lever right after the explore instruction: the timed pause falls into the cut-scene.
    Wait(0.6f);
    DragRotator(path::Lever, -0.7f * 60.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 3; }, 1.0f));
    ASSERT_TRUE(WaitUntil([this] { return !tutorial()->stepInProgress; }, 4.0f));
    EXPECT_EQ(OpenViewId(), 3);
    EXPECT_FALSE(hud()->backShown);
    const game::LevelUI* display = game::LevelUI::instance;
    ASSERT_TRUE(display && display->backBtn);
    EXPECT_FALSE(display->backBtn->activeSelf());
    EXPECT_FALSE(display->helpButtonEnabled) << "no help button over the cut-scene either";
    // Once the wings have lifted the cage and the camera is back in the room, help is offered.
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == -1; }, 10.0f));
    EXPECT_TRUE(display->helpButtonEnabled);
}

TEST_F(TutorialTest, EveryPlayOfTheLevelStartsTheTutorialAfresh) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    TakePaintingGear();
    ASSERT_GE(tutorial()->currentStep, Tutorial::SWIPE_TO_LOOK);
    ASSERT_TRUE(tutorial()->paintingRemoved);

    // The level select starts the same level again.
    game::Game::instance->GotoLevel(16);
    ASSERT_TRUE(WaitUntil(
        [this] {
            return level() && level()->state == game::Level::LevelState::Play && tutorial() &&
                   tutorial()->active && !tutorial()->paintingRemoved;
        },
        15.0f));
    EXPECT_EQ(tutorial()->currentStep, Tutorial::TAP_ON_PAINTING);
    EXPECT_FALSE(tutorial()->gearRotated);
    EXPECT_FALSE(tutorial()->windingKeyCollected);
}

}  // namespace
}  // namespace level16test

// Level 16 played headless as a new player plays it: from the level select's request through
// the tutorial, every view of the room, both gems and the scroll, to the exit and the
// level-complete hand-over that asks for level 14; then without the tutorial; then once more
// in a new run with the collectables already taken.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Main.h"
#include "core/Model.h"
#include "engine/anim/Animator.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Exit.h"
#include "framework/GameCamera.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/DoorKnowbView.h"
#include "levels/level16/Level16.h"
#include "levels/level16/PaintingView.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialHud.h"
#include "levels/level16/WingsController.h"
#include "tests/levels/level16/Level16TestSupport.h"

namespace level16test {
namespace {

using game::Tutorial;
using Arrow = game::TutorialHud::ArrowType;

class Level16Walkthrough : public Level16Test {
protected:
    game::Interactable* Spot(const std::string& name) const {
        return Get<game::Interactable>(path::Spot(name));
    }
    bool SpotLive(const std::string& name) const {
        const game::Interactable* s = Spot(name);
        return s && s->isEnabled && s->isActivated;
    }
    // Room targets that answer a tap now.
    std::vector<std::string> LiveSpots() const {
        std::vector<std::string> live;
        for (const char* name : {"PaintingSpot", "MachineSpot", "DeskSpot", "DollCageSpot", "BlueWindowSpot",
                                 "NookSpot", "ShelfSpot", "MainDoorSpot"})
            if (SpotLive(name)) live.push_back(name);
        return live;
    }
};

TEST_F(Level16Walkthrough, FromTheLevelSelectThroughTheTutorialToTheExit) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    Tutorial* t = tutorial();
    ASSERT_TRUE(t);

    // 0. Start of play: the tutorial waits at its first step; nothing reacts, no orbit.
    EXPECT_TRUE(t->active);
    EXPECT_EQ(t->currentStep, Tutorial::TAP_ON_PAINTING);
    EXPECT_EQ(rig()->mode, game::GameCamera::CameraMode::Start);
    EXPECT_TRUE(LiveSpots().empty());
    EXPECT_FALSE(hud()->shown);

    // 1. Two seconds later: the first instruction, a tap pointer on the painting's spot.
    Wait(2.1f);
    EXPECT_EQ(hud()->info, "Tap the painting to take a closer look.");
    EXPECT_TRUE(hud()->arrowActive);
    EXPECT_EQ(hud()->arrowType, Arrow::Tap);
    EXPECT_EQ(LiveSpots(), std::vector<std::string>{"PaintingSpot"});

    // 2. The painting view opens: step 1.
    EnterView("PaintingSpot");
    EXPECT_EQ(OpenViewId(), 9);
    EXPECT_EQ(t->currentStep, Tutorial::DRAG_PAINTING);
    EXPECT_EQ(hud()->arrowType, Arrow::Slide);
    auto* slider = Get<game::Slider>(path::PaintingSlider);
    EXPECT_TRUE(slider->isEnabled);

    // 4. Dragging half way: the gear comes free, the painting glides off by itself and lets go
    // of every hook; the tutorial moves to the gear.
    DragSlider(path::PaintingSlider, 0.5f);
    auto* gear = Get<game::Touchable>(path::GearPickup);
    EXPECT_TRUE(gear->isEnabled);
    EXPECT_FALSE(slider->isEnabled);
    EXPECT_EQ(SoundCount("LVL16_pullcanvas"), 1u);
    EXPECT_EQ(t->currentStep, Tutorial::PICKUP_GEAR);
    Wait(0.8f);
    EXPECT_GT(slider->currentProgress, 0.9f);
    auto* painting = Get<game::PaintingView>(path::Painting);
    EXPECT_TRUE(painting->gravityAdjusted);
    for (const auto& pin : painting->clothParticles)
        if (pin && pin->target.Get() != Find(path::PaintingSlider + "/BottomBar")) {
            EXPECT_FALSE(pin->Attached());
        }
    EXPECT_EQ(AnalyticsCount("Level1_PaintingRemoved"), 1);

    // 5. The gear goes into the bar; step 3 shows the back button pulsing.
    Tap(path::GearPickup);
    EXPECT_TRUE(Has("Gear16"));
    EXPECT_GE(SoundCount("ui_itempickup"), 1u);
    EXPECT_EQ(t->currentStep, Tutorial::BACK_BUTTON);
    EXPECT_TRUE(hud()->backShown);
    EXPECT_TRUE(hud()->backPulsing);

    // 6. Back in the room: step 4 a moment later, the pulse stopped, going back allowed again.
    Wait(0.8f);
    Back();
    EXPECT_EQ(OpenViewId(), -1);
    EXPECT_EQ(t->currentStep, Tutorial::SWIPE_TO_LOOK);
    EXPECT_FALSE(hud()->backPulsing);
    EXPECT_TRUE(level()->canShowBack);

    // 7. Swiping toward the machine: step 5 on the first heading inside (40, 130).
    Wait(0.8f);
    EXPECT_EQ(hud()->info, "Swipe across the screen to look around the room.");
    ASSERT_TRUE(SwipeUntil(60.0f, [t] { return t->currentStep != Tutorial::SWIPE_TO_LOOK; }));
    EXPECT_EQ(t->currentStep, Tutorial::ZOOM_ON_MACHINE);
    EXPECT_EQ(rig()->mode, game::GameCamera::CameraMode::Start);

    // 8. Only the machine's spot reacts; its view opens: step 6 points from the gear's picture.
    Wait(0.8f);
    EXPECT_EQ(LiveSpots(), std::vector<std::string>{"MachineSpot"});
    EnterView("MachineSpot");
    EXPECT_EQ(OpenViewId(), 6);
    EXPECT_EQ(t->currentStep, Tutorial::USE_GEAR);
    EXPECT_EQ(hud()->arrowType, Arrow::Use);
    EXPECT_TRUE(inventory()->GetItemOfType("Gear16")->active) << "the gear should pulse";

    // 9. The gear slides onto the axle and leaves the bar: step 7.
    ASSERT_TRUE(Drop("Gear16", path::GearTarget));
    EXPECT_FALSE(Has("Gear16"));
    EXPECT_EQ(SoundCount("LVL16_insertgear"), 1u);
    EXPECT_EQ(t->currentStep, Tutorial::ROTATE_GEAR);
    Wait(0.8f);

    // 10. Turned past 30%: the blocker is pushed away, the gear runs on by itself, step 8.
    auto* gearRot = Get<game::Rotator>(path::GearRotator);
    TurnRotator(path::GearRotator, 0.31f * 360.0f);
    // The blocker follows the eased angle, which catches up a moment after the release.
    Wait(0.6f);
    EXPECT_EQ(SoundCount("LVL16_rotategear_lp"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_LeverBlockerRemoved"));
    EXPECT_TRUE(Get<game::DragRotator>(path::Lever)->isEnabled);
    EXPECT_EQ(t->currentStep, Tutorial::EXPLORE);
    Wait(0.5f);
    EXPECT_EQ(SoundCount("LVL16_rotategearend"), 1u);

    // 11. Three seconds after its instruction step 8 pauses: box gone, back button shown.
    EXPECT_TRUE(t->stepInProgress);
    ASSERT_TRUE(WaitUntil([t] { return !t->stepInProgress; }, 3.0f));
    EXPECT_FALSE(hud()->shown);
    EXPECT_NEAR(gearRot->currentAngle, 360.0f, 0.5f);

    // 12. The lever: the wings' cut-scene opens half a second later; the doll cage comes on.
    DragRotator(path::Lever, -0.7f * 60.0f);
    EXPECT_EQ(SoundCount("LVL16_leverswitchstartwings"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_WingsActivated"));
    EXPECT_FALSE(Spot("MachineSpot")->isEnabled);
    EXPECT_TRUE(Spot("DollCageSpot")->isEnabled);
    EXPECT_TRUE(Get<game::Slider>(path::Drawer)->hintEnabled);
    EXPECT_TRUE(Get<game::Touchable>(path::CageKeyPickup)->hintEnabled);
    Wait(0.6f);
    EXPECT_EQ(OpenViewId(), 3);

    // 13. Six wing beats, the wings stop 1.82 s after the sixth, back in the room.
    Wait(8.0f);
    EXPECT_EQ(SoundCount("LVL16_wings_work_lp"), 6u);
    EXPECT_FALSE(Get<engine::Animator>(path::CageRig)->enabled());
    EXPECT_TRUE(Find(path::WoodenDoll)->activeSelf());
    EXPECT_EQ(OpenViewId(), -1);

    // Red gem and scroll, any time from here on.
    TakeRedGem();
    EXPECT_TRUE(game::Model::redGemsCollected[15]);
    EXPECT_TRUE(AnalyticsSent("CollectGem_gemRed_16"));
    EXPECT_FALSE(Spot("NookSpot")->isEnabled) << "the nook closes once its gem is taken";
    TakeScroll();
    EXPECT_TRUE(game::Model::scrollsCollected[15]);

    // 14-17. The desk: drawer, cage key, the kettle's gem, the inkwell.
    SearchDesk();
    EXPECT_EQ(SoundCount("LVL16_draweropen"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_BookshelfDrawerOpen"));
    EXPECT_EQ(SoundCount("LVL16_openkettlelid"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_KettleCoverRemoved"));
    EXPECT_TRUE(game::Model::blueGemsCollected[15]);
    EXPECT_TRUE(AnalyticsSent("CollectGem_gemBlue_16"));
    EXPECT_EQ(SoundCount("LVL16_pushinkdown"), 1u);

    // 18-21. The cage: key in, turned, door pulled open, doll taken.
    FreeDoll();
    EXPECT_EQ(SoundCount("LVL16_insertkey"), 1u);
    EXPECT_EQ(SoundCount("LVL16_unlockglasscage"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_CageUnlocked"));
    EXPECT_EQ(SoundCount("LVL16_pullglassdoor"), 1u);
    EXPECT_TRUE(AnalyticsSent("Level1_CageDoorOpen"));
    EXPECT_TRUE(Get<game::Rotator>(path::Hook)->hintEnabled);
    EXPECT_TRUE(Get<game::DragRotator>(path::Lid)->hintEnabled);
    EXPECT_TRUE(Get<game::DragRotator>(path::BookCover1)->hintEnabled);

    // 22-24. The book; the tutorial stays paused.
    OpenBook();
    EXPECT_TRUE(AnalyticsSent("Level1_BookUnlatched"));
    EXPECT_TRUE(AnalyticsSent("Level1_BookCoverOpen"));
    EXPECT_TRUE(AnalyticsSent("Level1_BookCover2Open"));
    EXPECT_FALSE(t->stepInProgress);
    EXPECT_TRUE(t->windingKeyCollected);

    // 25-29. The blue window; placing the doll with the key held starts step 9 at once.
    EnterView("BlueWindowSpot");
    TurnRotator(path::Hook, -0.4f * 90.0f);
    EXPECT_EQ(SoundCount("LVL16_unhookdoorlid"), 1u);
    Wait(0.8f);
    DragRotator(path::Lid, -0.6f * 110.0f);
    EXPECT_EQ(SoundCount("LVL16_pulldoorlid"), 1u);
    Wait(2.4f);
    ASSERT_TRUE(Drop("Doll16", path::DollTarget));
    EXPECT_EQ(t->currentStep, Tutorial::USE_WINDING_KEY);
    EXPECT_TRUE(t->stepInProgress);
    Wait(1.2f);
    EXPECT_EQ(hud()->info, "Drag the winding key onto the doll's back, then wind it up.");
    EXPECT_EQ(hud()->arrowType, Arrow::Use);
    ASSERT_TRUE(Drop("Bolt16", path::WindingKeyTarget));
    EXPECT_FALSE(t->stepInProgress) << "the key placed pauses the tutorial again";
    Wait(1.3f);
    EXPECT_EQ(SoundCount("LVL16_insertwindingkey"), 1u);
    TurnRotator(path::WindingKeyRotator, -0.85f * 360.0f);
    ASSERT_TRUE(WaitUntil([this] { return OpenViewId() == 4; }, 3.0f));
    EXPECT_TRUE(AnalyticsSent("Level1_WindingKeyWinded"));
    EXPECT_EQ(Spot("BlueWindowSpot")->reactionId, "4");

    // 30-31. The knob pushes out, is turned: the door unlocks, the exit shows, step 10.
    Wait(3.2f);
    EXPECT_EQ(SoundCount("LVL16_lockpopup"), 1u);
    TurnKnob();
    EXPECT_TRUE(AnalyticsSent("Level1_MainDoorHandleRotated"));
    EXPECT_FALSE(Spot("BlueWindowSpot")->isEnabled);
    EXPECT_TRUE(Find(path::Exit)->activeSelf());
    EXPECT_EQ(t->currentStep, Tutorial::OPEN_DOOR);
    Wait(2.0f);
    EXPECT_EQ(hud()->info, "The door is unlocked. Tap it to open it.");

    // 32. The door swings open; the wings' loop fades; the tutorial pauses.
    OpenMainDoor();
    EXPECT_EQ(SoundCount("LVL16_doorsqueak"), 1u);
    EXPECT_EQ(OpenViewId(), -1);
    EXPECT_FALSE(t->stepInProgress);
    EXPECT_TRUE(Get<game::Interactable>(path::ExitSpot)->isEnabled);

    // 33. The exit: the tour, the level saved as complete, level 14 requested next and its room
    // loaded.
    Tap(path::ExitSpot);
    EXPECT_TRUE(level()->complete);
    ASSERT_TRUE(WaitUntil(
        [] {
            return game::Game::instance->level == 14 && game::Level::instance &&
                   game::Level::instance->id == 14;
        },
        20.0f));
    EXPECT_EQ(game::Game::instance->level, 14);
    const auto saved = SavedRecord();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->completedLevels[0]);
    EXPECT_TRUE(saved->blueGems[15]);
    EXPECT_TRUE(saved->redGems[15]);
    EXPECT_TRUE(saved->scrolls[15]);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(Level16Walkthrough, WithoutTheTutorialEveryStepIsOpenAtOnce) {
    PlayLevelWithoutTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(tutorial()->active);
    Wait(1.0f);
    EXPECT_EQ(rig()->mode, game::GameCamera::CameraMode::Explore);
    PlayToTheEnd();
    // The level is over and its scene gone (the next level has no room yet).
    EXPECT_TRUE(!tutorial() || !tutorial()->active);
    EXPECT_TRUE(!hud() || !hud()->shown);
    EXPECT_TRUE(game::Model::completedLevels[0]);
}

TEST_F(Level16Walkthrough, ReplayWithTheCollectablesTakenRemovesThemAndRestartsTheTutorial) {
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    PlayToTheEnd();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game::Model::blueGemsCollected[15] && game::Model::redGemsCollected[15] &&
                game::Model::scrollsCollected[15]);

    // A new run reads the save file: the gems and the scroll are gone from the room.
    PlayLevel();
    ASSERT_FALSE(HasFatalFailure());
    Wait(0.1f);
    EXPECT_FALSE(Find(path::KettleGem));
    EXPECT_FALSE(Find(path::NookGem));
    EXPECT_FALSE(Find(path::Scroll16));
    EXPECT_EQ(tutorial()->currentStep, Tutorial::TAP_ON_PAINTING);
    EXPECT_TRUE(tutorial()->active);

    // Everything that would enable them does nothing; the nook stays open.
    TakePaintingGear();
    PlaceAndTurnGear();
    PullLeverAndWatchWings();
    TakeRedGem();
    EXPECT_EQ(SoundCount("LVL2_thorwbrick"), 1u);
    EXPECT_TRUE(Spot("NookSpot")->isEnabled);
    EXPECT_TRUE(Get<game::View>(path::Nook)->isEnabled);
    SearchDesk();
    EXPECT_EQ(SoundCount("LVL16_openkettlelid"), 1u);
    FreeDoll();
    OpenBook();
    WindDoll();
    TurnKnob();
    OpenMainDoor();
    Tap(path::ExitSpot);
    EXPECT_TRUE(WaitUntil(
        [] {
            return game::Game::instance->level == 14 && game::Level::instance &&
                   game::Level::instance->id == 14;
        },
        20.0f));
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

}  // namespace
}  // namespace level16test

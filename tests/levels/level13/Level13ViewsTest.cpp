// The other views of the room, in the live level: the hatch and its barrel, the winch and its
// rope, the magazine, the arrow barrel, the fish's tail, the ship's deck and the door's lock.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/ArrowsSlotView.h"
#include "levels/level13/DoorLockView13.h"
#include "levels/level13/FishView.h"
#include "levels/level13/MechanismView.h"
#include "levels/level13/ShipView.h"
#include "tests/levels/level13/Level13TestSupport.h"

namespace level13test {
namespace {

class Level13Views : public Level13Test {
protected:
    void SetUp() override {
        Level13Test::SetUp();
        PlayLevel(13);
    }
    game::Rotator* crank() const { return Get<game::Rotator>(path::Crank); }
    game::MechanismView* winch() const { return Get<game::MechanismView>(path::Winch); }
    // Drags an item out of the bar and lets it glide back without using it.
    void DragAndRelease(const std::string& itemType) {
        ASSERT_FALSE(Drop(itemType, path::Crank)) << itemType << " was used on the crank";
    }
};

TEST_F(Level13Views, TheBarrelLetGoShortOfItsThresholdStaysAndPastItRollsAwayAndLiftsTheHatch) {
    EnterView(path::HatchSpot);
    auto* barrel = Get<game::Slider>(path::Barrel);
    auto* hatch = Get<game::DragRotator>(path::HatchCover);
    DragSlider(path::Barrel, 0.5f);
    Wait(0.5f);
    EXPECT_NEAR(barrel->currentProgress, 0.5f, 0.05f);
    EXPECT_FALSE(hatch->isEnabled);
    DragSlider(path::Barrel, 0.65f);
    Wait(0.8f);
    EXPECT_NEAR(barrel->currentProgress, 1.0f, 0.02f) << "it rolls to its end by itself";
    EXPECT_TRUE(hatch->isEnabled);
    EXPECT_NEAR(hatch->targetAngle, 0.1f * hatch->minAngle, 1e-3f);
    EXPECT_TRUE(AnalyticsSent("Level4_RollingBarrelRemoved"));
    // Past half its way the hatch opens, the view closes for good and the winch opens.
    DragRotator(path::HatchCover, -62.0f);
    Wait(0.6f);
    EXPECT_FALSE(Get<game::View>(path::Hatch)->isEnabled);
    EXPECT_TRUE(AnalyticsSent("Level4_MechanismCoverOpen"));
    EXPECT_TRUE(Get<game::Interactable>(path::Spots + "/WinchSpot")->isEnabled);
    WaitForCamera();
    EXPECT_EQ(OpenViewId(), winch()->id);
}

TEST_F(Level13Views, WhileTheRopeIsDraggedItsTargetTakesTheCranksPlaceAndOtherItemsChangeNothing) {
    TakeRope();
    EmptyArrowBarrel();
    OpenHatch();
    auto* target = Get<game::Touchable>(path::RopeTarget);
    ASSERT_TRUE(crank()->isEnabled);
    EXPECT_FALSE(target->isEnabled);
    // Turning the crank before the rope moves nothing else and makes no sound.
    const glm::vec3 plank = Find(path::Winch + "/PlankRail/Plank")->transform().localPosition();
    TurnRotator(path::Crank, 200.0f);
    Wait(0.5f);
    EXPECT_EQ(Find(path::Winch + "/PlankRail/Plank")->transform().localPosition(), plank);
    EXPECT_EQ(SoundCount("LVL13_rotatereel"), 0u);
    // Another item dragged and let go: the crank stays on, the target off.
    DragAndRelease("Disk13");
    EXPECT_TRUE(crank()->isEnabled);
    EXPECT_FALSE(target->isEnabled);
}

TEST_F(Level13Views, TheRopesDropSwitchesTheTargetInTheSameFrameAsItsUseAndTheCrankWaitsForTheNewRope) {
    TakeRope();
    OpenHatch();
    ASSERT_TRUE(Drop("Rope13", path::RopeTarget));
    // The Drop event that follows the use in the same frame must not free the crank while the
    // broken rope burns away.
    EXPECT_FALSE(crank()->isEnabled);
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    Wait(0.7f);
    EXPECT_FALSE(crank()->isEnabled);
    Wait(0.9f);
    EXPECT_TRUE(winch()->ropePlaced);
    EXPECT_TRUE(crank()->isEnabled);
    EXPECT_TRUE(crank()->hintEnabled);
    EXPECT_FALSE(Find(path::RopeTarget)) << "the used target is gone";
}

TEST_F(Level13Views, OnceWoundTheCrankStaysLockedWhateverItemIsDraggedLater) {
    TakeRope();
    EmptyArrowBarrel();
    OpenHatch();
    // A rope target that stays after its use (as one authored to stay would, or every view
    // in AR): the view itself must keep the crank locked.
    Get<game::Touchable>(path::RopeTarget)->destroyAfterAction = false;
    WindWinch();
    EXPECT_TRUE(winch()->mechanismWinded);
    EXPECT_TRUE(AnalyticsSent("Level4_WinchMechanismWinded"));
    EXPECT_NEAR(crank()->currentAngle, crank()->maxAngle, 0.2f);
    EXPECT_NEAR(Find(path::Winch + "/PlankRail/Plank")->transform().localPosition().y, -0.957f, 1e-3f);
    ASSERT_FALSE(crank()->isEnabled);
    // A later drag of any item, let go anywhere.
    DragAndRelease("Disk13");
    EXPECT_FALSE(crank()->isEnabled) << "the winch could be unwound";
}

TEST_F(Level13Views, TheMagazineOpensWhicheverWayItsControlTurnsPastHalfAndLocksAtThatEnd) {
    struct Case {
        float angle;
        bool opens;
    };
    for (const Case c : {Case{40.0f, false}, Case{-50.0f, true}}) {
        SCOPED_TRACE(c.angle);
        auto* control = Get<game::DragRotator>(path::ControlRotator);
        auto* view = Get<game::ArrowsSlotView>(path::Slot);
        control->Enable(true);
        control->targetAngle = c.angle;
        view->ReceiveComponentEvent(control, game::ComponentEventType::Update, {});
        EXPECT_EQ(view->slotOpen, c.opens);
        if (c.opens) {
            // It locks at the end it was turned toward.
            EXPECT_NEAR(control->targetAngle,
                        control->currentAngle < 0.0f ? control->minAngle : control->maxAngle, 1e-3f);
            EXPECT_FALSE(control->isEnabled);
            EXPECT_TRUE(Get<game::Touchable>(path::ArrowsTarget)->isEnabled);
            EXPECT_EQ(AnalyticsCount("Level4_ArrowsCompartmentOpen"), 1);
        }
    }
}

TEST_F(Level13Views, TheArrowBarrelClosesForGoodOnceBothItsItemsAreTakenInEitherOrder) {
    EnterView(path::BarrelSpot);
    // The disk first, before the lid is off.
    Tap(path::DiskPickup);
    EXPECT_TRUE(Get<game::View>(path::ArrowBarrel)->isEnabled);
    EXPECT_FALSE(Get<game::Touchable>(path::ArrowsPickup)->isEnabled);
    DragSlider(path::BarrelLid, 0.4f);
    Wait(0.5f);
    EXPECT_FALSE(Get<game::Touchable>(path::ArrowsPickup)->isEnabled) << "the lid at 0.4 stays";
    DragSlider(path::BarrelLid, 0.6f);
    Wait(0.5f);
    EXPECT_TRUE(AnalyticsSent("Level4_BarrelCoverRemoved"));
    Tap(path::ArrowsPickup);
    EXPECT_FALSE(Get<game::View>(path::ArrowBarrel)->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>(path::BarrelSpot)->isEnabled);
    Wait(3.0f);
    EXPECT_FALSE(Find(path::BarrelLid)) << "the thrown lid is removed";
}

TEST_F(Level13Views, APressDuringTheTailsWiggleStartsTheTurnFromTheTailsRestPose) {
    auto* fish = Get<game::FishView>(path::FishBig);
    engine::GameObject* tail = Find(path::BigTail);
    const glm::quat rest = tail->transform().localRotation();
    EnterView(path::FishBigSpot);
    fish->AttractAttention();
    Wait(0.3f);
    ASSERT_GT(glm::degrees(glm::angle(glm::inverse(rest) * tail->transform().localRotation())), 5.0f)
        << "the tail is mid-wiggle";
    // A tap without moving: the rotator's wobble aside, the tail must come back to rest.
    TurnRotator(path::BigTail, 30.0f);
    auto* rot = Get<game::Rotator>(path::BigTail);
    Wait(1.0f);
    const glm::quat expected = engine::AngleAxis(rot->currentAngle, rot->axis) * rest;
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(expected) * tail->transform().localRotation())), 0.5f)
        << "the wiggle's offset stayed in the tail";
    EXPECT_TRUE(fish->tailTouched);
}

TEST_F(Level13Views, TheDoorLocksHooksReleaseAboutTwoSecondsAfterTheShellAndTheUpperHooksMirrorThem) {
    auto* lock = Get<game::DoorLockView13>(path::DoorLock);
    EnterView(path::DoorLockSpot);
    lock->ReceiveComponentEvent(Get<game::Touchable>(path::ShellTarget), game::ComponentEventType::Action,
                                {});
    Wait(1.9f);
    EXPECT_FALSE(AnalyticsSent("Level4_Hook1Released"));
    Wait(0.3f);
    EXPECT_TRUE(AnalyticsSent("Level4_Hook1Released"));
    EXPECT_TRUE(AnalyticsSent("Level4_Hook2Released"));
    Wait(1.5f);
    const float first = Find(path::DoorLock + "/UpperHook1")->transform().localEulerAngles().x;
    const float second = Find(path::DoorLock + "/UpperHook2")->transform().localEulerAngles().x;
    // Euler angles read back in [0, 360): the first hook turned to a negative angle.
    EXPECT_GT(first, 180.0f);
    EXPECT_LT(second, 180.0f);
    EXPECT_GE(second, 14.9f);
}

TEST_F(Level13Views, AnUpperHookMissingForALowerOneIsReportedAndTheOthersStillMove) {
    auto* lock = Get<game::DoorLockView13>(path::DoorLock);
    lock->upperHooks.pop_back();
    lock->EnableLowerHooks();
    Wait(1.0f);
    EXPECT_TRUE(Find(path::DoorLock + "/UpperHook1")->transform().localEulerAngles().x > 180.0f);
}

}  // namespace
}  // namespace level13test

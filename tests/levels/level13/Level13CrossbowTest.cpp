// The crossbow and its kraken, in the live level: the sockets the fish open, the levers the
// rings free, a trigger pulled before the arrows are in, a miss and its reload, the hit, and
// the skip with its fallback.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/ArrowsControlsView.h"
#include "levels/level13/FishView.h"
#include "tests/levels/level13/Level13TestSupport.h"

namespace level13test {
namespace {

class Level13Crossbow : public Level13Test {
protected:
    void SetUp() override {
        Level13Test::SetUp();
        PlayLevel(13);
    }
    game::Rotator* aim() const { return Get<game::Rotator>(path::AimLever); }
    game::Slider* trigger() const { return Get<game::Slider>(path::TriggerLever); }
    // Both fish wound and their rings in, the arrows loaded: ready to aim.
    void PlayToAiming() {
        PlayToLoadedCrossbow();
        Back();
        EnterView(path::FishBigSpot);
        Tap(path::RingPickup);
        Wait(1.4f);
        Back();
        WindFish(path::FishBigSpot, path::BigTail);
        WindFish(path::FishSmallSpot, path::SmallTail);
        FitRings();
    }
};

TEST_F(Level13Crossbow, EachFishOpensItsOwnSocketItsCutSceneLengthAndASecondAfterItsReport) {
    // The small fish first: socket 0 (the aiming ring's) opens first.
    EnterView(path::FishSmallSpot);
    // Most of the way but not past 80 %: nothing yet; a little further reports at once.
    TurnRotator(path::SmallTail, 140.0f);
    EXPECT_FALSE(AnalyticsSent("Level4_FishSmallWheelActivated"));
    TurnRotator(path::SmallTail, 150.0f);
    auto* fish = Get<game::FishView>(path::FishSmall);
    ASSERT_TRUE(WaitUntil([fish] { return fish->tailWinded; }, 1.0f));
    const float duration = Get<game::View>("/Content/Views/SmallWheelCutScene")->duration;
    EXPECT_TRUE(AnalyticsSent("Level4_FishSmallWheelActivated"));
    EXPECT_FALSE(AnalyticsSent("Level4_FishBigWheelActivated"));
    const auto* socket0 = Get<game::Touchable>(path::SocketTarget0);
    const auto* socket1 = Get<game::Touchable>(path::SocketTarget1);
    Wait(duration + 0.85f);
    EXPECT_FALSE(socket0->isEnabled) << "not before its cut-scene's length and a second";
    Wait(0.3f);
    EXPECT_TRUE(socket0->isEnabled);
    EXPECT_FALSE(socket1->isEnabled);
    WaitForCamera();
    WindFish(path::FishBigSpot, path::BigTail);
    EXPECT_TRUE(socket1->isEnabled);
    EXPECT_TRUE(AnalyticsSent("Level4_FishBigWheelActivated"));
}

TEST_F(Level13Crossbow, ATriggerPulledBeforeTheArrowsAreInSpringsBack) {
    // The rings before the arrows: the levers are free, but there is nothing to shoot.
    TakeRope();
    EnterView(path::FishBigSpot);
    Tap(path::RingPickup);
    Wait(1.4f);
    Back();
    WindFish(path::FishBigSpot, path::BigTail);
    WindFish(path::FishSmallSpot, path::SmallTail);
    EmptyArrowBarrel();
    FitRings();
    ASSERT_TRUE(trigger()->isEnabled);
    DragSlider(path::TriggerLever, 1.0f, 0.4f);
    Wait(0.3f);
    EXPECT_GE(SoundCount("LVL13_halfwayopenkeg"), 1u);
    EXPECT_EQ(SoundCount("LVL13_shoot"), 0u);
    EXPECT_EQ(trigger()->snapPosition, 0);
    EXPECT_NEAR(trigger()->progress, 0.0f, 1e-6f);
}

TEST_F(Level13Crossbow, AMissReloadsTheArrowsAndTheLeversComeBackHalfASecondIn) {
    PlayToAiming();
    ASSERT_TRUE(aim()->isEnabled);
    Shoot(0.0f);
    EXPECT_EQ(SoundCount("LVL13_shoot"), 1u);
    EXPECT_FALSE(aim()->isEnabled);
    EXPECT_FALSE(trigger()->isEnabled);
    Wait(1.5f);  // the reload starts 1.5 s after the shot
    EXPECT_TRUE(crossbow()->loadingArrows);
    Wait(0.6f);
    EXPECT_FALSE(crossbow()->loadingArrows);
    EXPECT_TRUE(aim()->isEnabled);
    EXPECT_TRUE(trigger()->isEnabled);
    EXPECT_FALSE(crossbow()->krakenHit);
}

TEST_F(Level13Crossbow, ARingFittedDuringAReloadFreesItsLeverOnlyOnceTheArrowsAreIn) {
    PlayToLoadedCrossbow();
    Back();
    // Only the disk: the aiming lever is free, the trigger not.
    WindFish(path::FishSmallSpot, path::SmallTail);
    EnterView(path::CrossbowSpot);
    ASSERT_TRUE(Drop("Disk13", path::SocketTarget0));
    Wait(1.2f);
    // A reload as after a shot; the trigger's ring goes in while it runs.
    crossbow()->reloadPending = true;
    crossbow()->LoadArrows();
    crossbow()->EnableShootControl();
    EXPECT_TRUE(crossbow()->shootRingPlaced);
    EXPECT_FALSE(trigger()->isEnabled) << "the arrows are still moving into place";
    Wait(0.6f);
    EXPECT_TRUE(trigger()->isEnabled);
}

TEST_F(Level13Crossbow, AnArrowAimedAtMinusAHundredHitsThePinnedArrowsHoldAndTheKrakenSinks) {
    PlayToAiming();
    Shoot(-100.0f);
    ASSERT_TRUE(WaitUntil([this] { return crossbow()->krakenHit; }, 1.0f)) << "no hit";
    EXPECT_TRUE(crossbow()->isComplete);
    EXPECT_TRUE(AnalyticsSent("PuzzleComplete_Crossbow"));
    EXPECT_EQ(SoundCount("LVL13_impactoctopus"), 1u);
    Wait(0.1f);
    auto* arrow = Get<engine::Rigidbody>(path::Kraken + "/KrakenHead/Arrow0");
    ASSERT_TRUE(arrow) << "the arrow is pinned in the kraken's head";
    EXPECT_TRUE(arrow->isKinematic) << "a pinned arrow follows the head";
    const glm::vec3 pinned = arrow->transform().localPosition();
    Wait(0.8f);
    EXPECT_NEAR(glm::distance(arrow->transform().localPosition(), pinned), 0.0f, 1e-4f)
        << "it did not fall off";
    // The ship's way in and the kraken's cut-scene.
    EXPECT_TRUE(Get<game::View>(path::Maze)->isEnabled);
    Wait(8.0f);
    EXPECT_FALSE(Find(path::Kraken)) << "removed 5.2 s after it sank";
}

TEST_F(Level13Crossbow, TheSkipEndsThePuzzleEvenWhenTheAutoAimedArrowsMiss) {
    PlayToAiming();
    ASSERT_TRUE(crossbow()->canSkip);
    // Nothing for the arrows to fly into.
    Find(path::HitZone)->GetComponent<engine::Collider>()->SetEnabled(false);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    Wait(1.5f);
    EXPECT_NEAR(aim()->targetAngle, -100.0f, 1e-3f);
    EXPECT_FALSE(crossbow()->krakenHit);
    Wait(2.0f);
    EXPECT_TRUE(crossbow()->krakenHit);
    EXPECT_TRUE(crossbow()->isComplete);
}

TEST_F(Level13Crossbow, NoColliderButTheCrossbowsArrowsInReachOfTheKrakenCarriesArrowInItsName) {
    // The hit zone counts anything named so; the reach is the zone grown by half a unit.
    engine::GameObject* zone = Find(path::HitZone);
    const glm::vec3 reach = zone->GetComponent<engine::BoxCollider>()->size * 0.5f + glm::vec3(0.5f);
    const glm::vec3 centre = zone->transform().position();
    engine::GameObject* arrows[] = {Find(path::Arrow0), Find(path::Crossbow + "/Launcher/Arrow1")};
    for (engine::Collider* c : Find("/Content")->GetComponentsInChildren<engine::Collider>(true)) {
        const engine::GameObject& o = c->gameObject();
        if (o.name().find("Arrow") == std::string::npos || &o == arrows[0] || &o == arrows[1]) continue;
        const glm::vec3 d = glm::abs(o.transform().position() - centre);
        EXPECT_TRUE(d.x > reach.x || d.y > reach.y || d.z > reach.z) << o.Path() << " could count as a hit";
    }
}

}  // namespace
}  // namespace level13test

// The hammer puzzle on the table the pendulum raises: hits count only in the target's own lane,
// once each, every hit speeds the holder up, and solving or skipping offers the crank handle.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/TargetHammerPuzzle.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

// Stops with the table raised and the hammer still unsolved, so that each test can hit, miss or
// skip from a fresh puzzle.
class Level15HammerTest : public Level15Test {
protected:
    void SetUp() override {
        Level15Test::SetUp();
        PlayLevel(15);
        TakeSmallGear();
        TakeBigGearAndBlueGem();
        PlaceGearsAndRaiseTable();
    }
};

TEST_F(Level15HammerTest, TimedSwingsKnockEveryTargetDownAndOfferTheCrank) {
    game::HammerTimingPuzzle* puzzle = hammer();
    ASSERT_NE(puzzle, nullptr);
    const auto* spin = Get<game::IdleRotator>(path::Holder);
    ASSERT_NE(spin, nullptr);
    const float startSpeed = spin->rotSpeed;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(HitTarget(i)) << "target " << i + 1;
        // Each of the first three hits adds 10 to the starting speed, giving +10, +20 and +30. The
        // fourth completes the puzzle, so no further step up is expected of it.
        if (i < 3) {
            EXPECT_FLOAT_EQ(spin->rotSpeed, startSpeed + 10.0f * static_cast<float>(i + 1));
        }
    }
    EXPECT_TRUE(puzzle->isComplete);
    EXPECT_EQ(SoundCount("LVL15_buttonhammerhit"), 4u);
    // The crank is offered only after the opening has played, so completion is checked at once and
    // the pickup after this wait.
    Wait(2.7f);
    const auto* crank = Get<game::Touchable>(path::CrankPickup);
    ASSERT_NE(crank, nullptr);
    EXPECT_TRUE(crank->isEnabled);
    EXPECT_GE(SoundCount("LVL15_hammeropen"), 1u);
}

TEST_F(Level15HammerTest, ASwingInTheWrongLaneLeavesTheTargetStanding) {
    game::HammerTimingPuzzle* puzzle = hammer();
    ASSERT_NE(puzzle, nullptr);
    // Target 1 stands in lane 0 and the hammer starts in lane 1: swing without switching.
    const auto* target = Get<game::TargetHammerPuzzle>(path::TargetPath(0));
    ASSERT_NE(target, nullptr);
    // Guards the premise: if target and hammer shared a lane, the swing could hit and the test
    // would say nothing about lanes.
    ASSERT_NE(target->hitPos, puzzle->hammerPos);
    // Waits until the target is at most 6.4 degrees from the strike (6.4 / 40 = 0.16). The swing
    // is thus well timed, and the lane alone is left to explain the miss.
    ASSERT_TRUE(WaitUntil([&] { return DegreesToStrike(0) / 40.0f <= 0.16f; }, 20.0f));
    Tap(path::HitButton);
    Wait(0.75f);
    EXPECT_EQ(puzzle->targetsHitCounter, 0);
    EXPECT_EQ(SoundCount("LVL15_buttonhammerhit"), 0u);
}

TEST_F(Level15HammerTest, ATargetCountsOnceAndItsTriggerGoesOff) {
    game::HammerTimingPuzzle* puzzle = hammer();
    // Starts with the second target, which also shows that the targets need not be hit in order.
    ASSERT_TRUE(HitTarget(1));
    EXPECT_EQ(puzzle->targetsHitCounter, 1);
    // Its trigger is off, so the head passing it again on a later swing meets nothing.
    const auto* trigger = Get<engine::Collider>(path::TargetPath(1));
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(trigger->enabled());
}

TEST_F(Level15HammerTest, SkippingKnocksEveryTargetDownAndShowsTheHandleAsASolveDoes) {
    game::HammerTimingPuzzle* puzzle = hammer();
    ASSERT_NE(puzzle, nullptr);
    // Skips through the level, as the player's skip would. Both flags have to be set at once,
    // while the targets get 2.7 s to sink below their local zero height.
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(puzzle->skipped);
    EXPECT_TRUE(puzzle->isComplete);
    Wait(2.7f);
    for (int i = 0; i < 4; ++i) {
        const engine::GameObject* t = Find(path::TargetPath(i));
        ASSERT_NE(t, nullptr);
        EXPECT_LT(t->transform().localPosition().y, 0.0f) << "target " << i + 1 << " still stands";
    }
    EXPECT_TRUE(Get<game::Touchable>(path::CrankPickup)->isEnabled);
}

TEST_F(Level15HammerTest, TheSolveChangesNothingInTheLevelScript) {
    game::Level* level = currentLevel();
    std::vector<bool> before;
    // Records one flag per view in list order, with an empty reference counted as not enabled.
    // Comparing the two vectors therefore catches a view switched on or off as well as a change in
    // their number.
    for (const auto& v : level->views) before.push_back(v.Get() && v.Get()->isEnabled);
    SolveHammerByTiming();
    // Outlasts the 2.7 s after which the crank is offered, so late effects of the solve are caught
    // as well.
    Wait(3.0f);
    std::vector<bool> after;
    for (const auto& v : level->views) after.push_back(v.Get() && v.Get()->isEnabled);
    EXPECT_EQ(before, after);
    EXPECT_FALSE(level->IsLocked());
}

}  // namespace
}  // namespace level15test

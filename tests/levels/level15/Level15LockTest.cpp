// The symbols lock: the ball in it, its elements carried round by the ring, the hold on two
// elements sharing a place, completion, and the skip that only the mirror's answer unlocks -
// and until then the hints lead out to the mirror rather than into the lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/Hints.h"
#include "framework/Level.h"
#include "framework/SliderCustom.h"
#include "framework/Touchable.h"
#include "levels/level15/MainDoor15View.h"
#include "levels/level15/SymbolsLockPuzzle.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

class Level15LockTest : public Level15Test {
protected:
    void SetUp() override {
        Level15Test::SetUp();
        PlayLevel(15);
        TakeSmallGear();
        TakeBigGearAndBlueGem();
        PlaceGearsAndRaiseTable();
        ASSERT_TRUE(currentLevel()->SkipPuzzle()) << "the hammer could not be skipped";
        TakeCrank();
        CrankPropeller();
        PullLeverAndWatchClock();
        TakeBall();
    }
    std::vector<int> Positions() const { return lock()->currentPositions; }
    // The hint candidates the hints window would list now.
    std::vector<std::string> HintNames() {
        game::Hints::UpdateHintsList();
        std::vector<std::string> names;
        for (const game::Hint& hint : game::Hints::availableHints) names.push_back(hint.name);
        return names;
    }
};

TEST_F(Level15LockTest, OneFullTurnWithEveryElementOnTheRingCarriesThemAllOnePlace) {
    PlaceBall();
    ASSERT_EQ(Positions(), (std::vector<int>{3, 0, 2, 1}));
    SetElementsAndTurn({1, 1, 1, 1});
    EXPECT_EQ(Positions(), (std::vector<int>{0, 1, 3, 2}));
    EXPECT_GE(SoundCount("LVL15_ballsymbolrotate"), 1u);
}

TEST_F(Level15LockTest, ATurnWithNoElementOnTheRingChangesNoPlace) {
    PlaceBall();
    SetElementsAndTurn({0, 0, 0, 0});
    EXPECT_EQ(Positions(), (std::vector<int>{3, 0, 2, 1}));
}

TEST_F(Level15LockTest, TwoElementsSharingAPlaceCannotChangeBetweenInAndOnTheRing) {
    PlaceBall();
    SetElementsAndTurn({1, 1, 1, 1});
    SetElementsAndTurn({1, 1, 0, 1});
    ASSERT_EQ(Positions(), (std::vector<int>{1, 2, 3, 3}));
    auto* in = Get<game::SliderCustom>(path::ElementPath(2));
    auto* out = Get<game::SliderCustom>(path::ElementPath(3));
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_FLOAT_EQ(in->progressLimitMax, 0.2f);
    EXPECT_FLOAT_EQ(out->progressLimitMin, 0.8f);
    DragSlider(path::ElementPath(2), 1.0f);
    DragSlider(path::ElementPath(3), 0.0f);
    Wait(0.5f);
    EXPECT_EQ(in->snapPosition, 0);
    EXPECT_EQ(out->snapPosition, 1);
    // The others have places of their own and move freely.
    EXPECT_FLOAT_EQ(Get<game::SliderCustom>(path::ElementPath(0))->progressLimitMax, 1.0f);
}

TEST_F(Level15LockTest, TheTurnThatBringsTheLastElementHomeOpensTheLockAndTheDoor) {
    PlaceBall();
    SolveLock();
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_TRUE(lock()->isComplete);
    EXPECT_TRUE(AnalyticsSent("PuzzleComplete_SymbolsLock"));
    const auto* door = Get<game::MainDoor15View>(path::MainDoor);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->isEnabled);
    EXPECT_FALSE(lock()->isEnabled);
    EXPECT_TRUE(Find("/Content/Exit15")->activeSelf());
    // The doors cannot be tapped before the wings have popped.
    Wait(2.0f);
    EXPECT_FALSE(door->doorTap.Get()->isEnabled);
    Wait(1.5f);
    EXPECT_TRUE(door->doorTap.Get()->isEnabled);
}

TEST_F(Level15LockTest, BeforeTheMirrorIsSeenTheHintsLeadOutOfTheLockAndItCannotBeSkipped) {
    PlaceBall();
    ASSERT_TRUE(lock()->puzzlePlaced);
    EXPECT_FALSE(lock()->canSkip);
    EXPECT_FALSE(currentLevel()->SkipPuzzle());
    const std::vector<std::string> names = HintNames();
    for (const std::string& name : names) {
        EXPECT_EQ(name.find("Element"), std::string::npos) << name;
        EXPECT_NE(name, "RotateButton");
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "MirrorTable"), names.end());
}

TEST_F(Level15LockTest, OnceTheMirrorIsSeenTheSkipShowsTheDummiesInPlaceOfTheElements) {
    SeeMirrorHint();
    PlaceBall();
    EXPECT_TRUE(lock()->canSkip);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(lock()->isComplete);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Find(path::ElementPath(i))->activeSelf()) << i;
        EXPECT_TRUE(Find(path::Dummy + std::to_string(i))->activeSelf()) << i;
    }
}

TEST_F(Level15LockTest, ASkipTheLockRefusesLeavesItUntouched) {
    PlaceBall();
    game::SymbolsLockPuzzle* puzzle = lock();
    ASSERT_FALSE(puzzle->canSkip);
    // Called directly, past the hints window that would not offer it.
    puzzle->SkipPuzzle();
    EXPECT_FALSE(puzzle->skipped);
    EXPECT_FALSE(puzzle->isComplete);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Find(path::ElementPath(i))->activeSelf()) << i;
        EXPECT_FALSE(Find(path::Dummy + std::to_string(i))->activeSelf()) << i;
    }
}

}  // namespace
}  // namespace level15test

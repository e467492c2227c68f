// The small views of the clock tower that hand out and take in items - the floor flaps, the
// two boxes and the pendulum - and the authoring faults the room guards against: collectables
// gone on a replay, taps that must not remove what they move, zero control limits and lists of
// unequal length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level15/BoltPickupView.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/OuterGearPickupView.h"
#include "levels/level15/PendulumView.h"
#include "levels/level15/SlidingTrapDoorsView.h"
#include "levels/level15/SymbolsLockPuzzle.h"
#include "levels/level15/TopRotorView.h"
#include "tests/levels/level15/Level15TestSupport.h"

namespace level15test {
namespace {

// Starts each test inside a running level 15. Tests that loop over several orders call FreshPlay
// for each one, which drops this first run and its save.
class Level15ViewsTest : public Level15Test {
protected:
    void SetUp() override {
        Level15Test::SetUp();
        PlayLevel(15);
    }
};

TEST_F(Level15ViewsTest, TheFlapsOpenInEitherOrderAndTheSecondFreesTheGear) {
    struct Case {
        const char* first;
        float firstAngle;
        const char* second;
        float secondAngle;
    };
    // The same two flaps in both orders, each keeping its own direction, so that neither is tied
    // to being first.
    const Case cases[] = {{"FlapLeft", 20.0f, "FlapRight", -20.0f}, {"FlapRight", -20.0f, "FlapLeft", 20.0f}};
    for (const Case& c : cases) {
        FreshPlay();
        EnterView(path::Spot("TrapDoorsSpot"));
        // Looked up again in each pass, since FreshPlay ends the run that the previous pointer
        // belonged to.
        const auto* gear = Get<game::Touchable>(path::SmallGear);
        TurnRotator(path::TrapDoors + "/" + c.first, c.firstAngle);
        Wait(1.0f);
        // One open flap is not enough. The wait before this check gives a wrongly freed gear time
        // to show itself.
        EXPECT_FALSE(gear->isEnabled) << c.first << " first";
        TurnRotator(path::TrapDoors + "/" + c.second, c.secondAngle);
        Wait(1.0f);
        EXPECT_TRUE(gear->isEnabled) << c.first << " first";
        EXPECT_TRUE(AnalyticsSent("Level3_FloorDoor1Open"));
        EXPECT_TRUE(AnalyticsSent("Level3_FloorDoor2Open"));
        // One sound for each flap. The second pass expects 2 as well, so sounds of the first play
        // must not carry over into the count.
        EXPECT_EQ(SoundCount("LVL15_openroundgrille"), 2u);
    }
}

TEST_F(Level15ViewsTest, TakingTheSmallGearClosesTheFlapsViewForGood) {
    TakeSmallGear();
    EXPECT_TRUE(Has("gear15"));
    const auto* view = Get<game::SlidingTrapDoorsView>(path::TrapDoors);
    // The view is checked after TakeSmallGear has gone back to the room, so it is disabled for
    // good and not just left.
    EXPECT_FALSE(view->isEnabled);
}

TEST_F(Level15ViewsTest, TheBoxLidStaysShutWhileTheBigGearLiesOnIt) {
    EnterView(path::Spot("GearBoxSpot"));
    const auto* box = Get<game::OuterGearPickupView>(path::GearBox);
    const auto* lid = Get<game::DragRotator>(path::BoxLid);
    EXPECT_FALSE(lid->isEnabled);
    // Time passes with no touch at all, to show that the cover does not open by itself while the
    // gear holds it.
    Wait(2.0f);
    EXPECT_FALSE(box->coverOpen);
    Tap(path::BigGear);
    Wait(1.5f);
    DragRotator(path::BoxLid, -80.0f);
    Wait(0.5f);
    EXPECT_TRUE(box->coverOpen);
    EXPECT_TRUE(Get<game::Touchable>(path::BlueGem)->isEnabled);
}

TEST_F(Level15ViewsTest, TheBoltBoxClosesOnlyOnceBothItsItemsAreTakenInEitherOrder) {
    // The inner arrays hold the order of taking, and order[0] also labels the failures, so a
    // message tells which order broke.
    const std::string orders[2][2] = {{path::RedGem, path::Scroll}, {path::Scroll, path::RedGem}};
    for (const auto& order : orders) {
        FreshPlay();
        EnterView(path::Spot("BoltBoxSpot"));
        DragRotator(path::BoltLid, -60.0f);
        Wait(0.5f);
        const auto* box = Get<game::BoltPickupView>(path::BoltBox);
        Tap(order[0]);
        Wait(2.0f);
        // The scroll's page is rolled up again before looking further.
        if (order[0] == path::Scroll) {
            Tap("/Main/UI/Canvas/LevelUI/ScrollPanel/Scroll/HideButton");
            Wait(1.5f);
        }
        // One item is still inside, so the view has to stay usable; only the second tap may close
        // it.
        EXPECT_TRUE(box->isEnabled) << order[0];
        Tap(order[1]);
        Wait(2.0f);
        EXPECT_FALSE(box->isEnabled) << order[0];
    }
}

TEST_F(Level15ViewsTest, OnAReplayTheEmptyBoxesOpenWithoutAnErrorAndTheBoltBoxStaysOpen) {
    TakeBigGearAndBlueGem();
    TakeBoltBoxItems();
    // The run is ended and played again on the same folder, unlike FreshPlay, so the save with the
    // collected items is still there.
    EndRun();
    PlayLevel(15);
    EXPECT_EQ(Find(path::BlueGem), nullptr);
    EXPECT_EQ(Find(path::RedGem), nullptr);
    EXPECT_EQ(Find(path::Scroll), nullptr);
    EnterView(path::Spot("GearBoxSpot"));
    // The big gear is not among the items missing on a replay: it lies on the lid again and has to
    // be taken before the lid can turn.
    Tap(path::BigGear);
    Wait(1.5f);
    DragRotator(path::BoxLid, -80.0f);
    Wait(0.6f);
    Back();
    EnterView(path::Spot("BoltBoxSpot"));
    DragRotator(path::BoltLid, -60.0f);
    Wait(1.0f);
    const auto* box = Get<game::BoltPickupView>(path::BoltBox);
    EXPECT_TRUE(box->coverOpen);
    // With the gem and the scroll already gone there is nothing left to take, so the closing that
    // follows the second item in a first play does not happen here.
    EXPECT_TRUE(box->isEnabled);
    EXPECT_TRUE(Get<game::OuterGearPickupView>(path::GearBox)->coverOpen);
    // Turns each problem noted during the run into a failure of its own, which catches errors that
    // leave the state checked above intact.
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
}

TEST_F(Level15ViewsTest, TheGearsGoOnInEitherOrderAndTheSecondStartsTheTableOnce) {
    const char* orders[2][2] = {{"gear15", "GearBig15"}, {"GearBig15", "gear15"}};
    for (const auto& order : orders) {
        FreshPlay();
        TakeSmallGear();
        TakeBigGearAndBlueGem();
        EnterView(path::Spot("PendulumSpot"));
        ASSERT_TRUE(Drop(order[0], path::GearsTarget));
        Wait(0.8f);
        // The target takes the second gear too: it keeps its object.
        ASSERT_NE(Find(path::GearsTarget), nullptr);
        // Tells which wheel of the gear train should show after the first drop; the other one must
        // still be hidden.
        const bool small = std::string(order[0]) == "gear15";
        EXPECT_TRUE(
            Find(path::Pendulum + (small ? "/GearTrain/GearSmall" : "/GearTrain/GearBig"))->activeSelf());
        EXPECT_FALSE(
            Find(path::Pendulum + (small ? "/GearTrain/GearBig" : "/GearTrain/GearSmall"))->activeSelf());
        ASSERT_TRUE(Drop(order[1], path::GearsTarget));
        Wait(3.0f);
        // Counted after both drops, so a start on the first gear as well would give 2.
        EXPECT_EQ(SoundCount("LVL15_pendulumstartfloweropen"), 1u) << order[0] << " first";
        EXPECT_FALSE(Get<game::PendulumView>(path::Pendulum)->isEnabled);
    }
}

TEST_F(Level15ViewsTest, AGearsTargetThatWouldRemoveItselfAfterOneGearIsReported) {
    auto* view = Get<game::PendulumView>(path::Pendulum);
    auto* target = Get<game::Touchable>(path::GearsTarget);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(target, nullptr);
    // The scene as authored must not raise the report; otherwise the check at the end would pass
    // without the change below.
    EXPECT_FALSE(LogHas("removes itself after its first gear"));
    target->destroyAfterAction = true;
    // Called by hand because the level is already loaded and the changed flag is looked at on
    // loading.
    view->OnLoaded();
    EXPECT_TRUE(LogHas("removes itself after its first gear"));
}

TEST_F(Level15ViewsTest, ControlsWithAZeroLimitNeverPassTheirThresholds) {
    auto* flap = Get<game::Rotator>(path::FlapLeft);
    auto* crank = Get<game::Rotator>(path::CrankRotator);
    auto* rotor = Get<game::TopRotorView>(path::TopRotor);
    ASSERT_NE(flap, nullptr);
    ASSERT_NE(crank, nullptr);
    // An angle of 5 against a limit of 0 is the case at stake: as a plain floating point ratio it
    // is infinite and would pass any threshold.
    flap->maxAngle = 0.0f;
    flap->targetAngle = 5.0f;
    Get<game::SlidingTrapDoorsView>(path::TrapDoors)->OnLeftDoorUpdate();
    EXPECT_FALSE(Get<game::SlidingTrapDoorsView>(path::TrapDoors)->doorLeftOpen);
    crank->minAngle = 0.0f;
    crank->currentAngle = -100.0f;
    // The finite check comes first so that an infinite or undefined result is told apart from a
    // merely wrong number.
    const float p = rotor->Progress();
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_FLOAT_EQ(p, 0.0f);
}

TEST_F(Level15ViewsTest, AHammerTargetWithoutAFoldedPlaceIsLeftStandingWithoutACrash) {
    TakeSmallGear();
    TakeBigGearAndBlueGem();
    PlaceGearsAndRaiseTable();
    game::HammerTimingPuzzle* puzzle = hammer();
    ASSERT_NE(puzzle, nullptr);
    // Drops the last folded place, which belongs to target index 3; the other three keep theirs.
    puzzle->foldedPositions.pop_back();
    const glm::vec3 before = Find(path::TargetPath(3))->transform().localPosition();
    // Skipping folds the targets without timed hits. The hammer puzzle has to be the open one,
    // which the three steps above see to.
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    Wait(1.0f);
    EXPECT_TRUE(puzzle->isComplete);
    EXPECT_EQ(Find(path::TargetPath(3))->transform().localPosition(), before);
    // Target 0 still has its place and sinks below zero, so the puzzle did fold what it could and
    // did not simply stop early.
    EXPECT_LT(Find(path::TargetPath(0))->transform().localPosition().y, 0.0f);
}

TEST_F(Level15ViewsTest, TheMainDoorsTapAndTheRingButtonAreSeparateFromWhatTheyMove) {
    // The main door's tap removes only itself; the ring button is kept for every turn.
    const auto* doorsTap = Get<game::Touchable>(path::DoorsTap);
    const auto* ring = Get<game::Touchable>(path::RotateButton);
    ASSERT_NE(doorsTap, nullptr);
    ASSERT_NE(ring, nullptr);
    // SolveLock presses this button three times, so a tap that destroyed or disabled it would end
    // the puzzle after one turn.
    EXPECT_FALSE(ring->destroyAfterAction);
    EXPECT_FALSE(ring->disableAfterAction);
    // A wing placed under the tap object would vanish together with it when the tap removes
    // itself.
    EXPECT_EQ(Find(path::MainDoor + "/DoorsTap/WingLeft"), nullptr);
    EXPECT_FALSE(LogHas("takes doorLeft with it"));
    EXPECT_FALSE(LogHas("rotateBtn is a Normal tap"));
}

TEST_F(Level15ViewsTest, LockAndPropellerListsOfUnequalLengthAreReportedAndTheMatchedPartsStillWork) {
    TakeSmallGear();
    TakeBigGearAndBlueGem();
    PlaceGearsAndRaiseTable();
    // Skips the hammer puzzle, whose timed hits do not matter here, to get to the crank.
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    TakeCrank();
    // A blade without its folded pose is left as it is; the others still unfold with the crank.
    auto* rotor = Get<game::TopRotorView>(path::TopRotor);
    ASSERT_NE(rotor, nullptr);
    rotor->foldedParts.pop_back();
    // Loading is run again because that is where the lengths are compared; the list was whole when
    // the level first loaded.
    rotor->OnLoaded();
    EXPECT_TRUE(LogHas("foldedParts has 3 entries for 4 blades"));
    CrankPropeller();
    Wait(3.0f);
    EXPECT_TRUE(rotor->propellerUnfolded);
    // An element without its holder takes no part in the turns; the others are carried on.
    PullLeverAndWatchClock();
    TakeBall();
    game::SymbolsLockPuzzle* puzzle = lock();
    ASSERT_NE(puzzle, nullptr);
    // Cut only now, when the lock is next in play, and before the ball goes in, so that the turn
    // already works with the shorter list.
    puzzle->elementsContainers.pop_back();
    puzzle->OnLoaded();
    EXPECT_TRUE(LogHas("elementsContainers has 3 entries for 4 elements"));
    PlaceBall();
    // All four are set on the ring, including the one without a container, so it is the turn
    // itself that has to leave it out.
    SetElementsAndTurn({1, 1, 1, 1});
    EXPECT_EQ(puzzle->currentPositions, (std::vector<int>{0, 1, 3, 1}));
}

}  // namespace
}  // namespace level15test

// Level 14's puzzles on their own, in the live level: the pairs game, the pedals and their
// melody with the skip that waits for three things, the gear lock, the drawer and the ballerina's
// track; and the skips of each, refused while a puzzle may not be skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level14/BallerinaController.h"
#include "levels/level14/BallerinaDrawerView.h"
#include "levels/level14/BallerinaPickupView.h"
#include "levels/level14/Level14.h"
#include "levels/level14/MemoryFlipPuzzle.h"
#include "levels/level14/MemoryPuzzleFlipPiece.h"
#include "levels/level14/PathChanger.h"
#include "levels/level14/PathPoint.h"
#include "levels/level14/PianoMainView.h"
#include "levels/level14/PianoPedal.h"
#include "tests/levels/level14/Level14TestSupport.h"

namespace level14test {
namespace {

using Level14Puzzles = Level14Test;

// The disk's pose is (-90, 0, angle), within a degree.
::testing::AssertionResult DiskAt(const engine::GameObject* disk, float angle, float tolerance = 1.0f) {
    const glm::quat want = engine::EulerToQuat({-90.0f, 0.0f, angle});
    // The angle between two orientations is twice the arc cosine of their dot product. The
    // absolute value is needed because a quaternion and its negative are the same rotation, and
    // the cap at 1 keeps a rounding excess from turning the arc cosine into NaN. Whole turns drop
    // out as well, so -215 and 145 describe the same pose.
    const float d = glm::degrees(
        2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(want, disk->transform().localRotation())))));
    if (d < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << disk->name() << " is " << d << " degrees off " << angle;
}

// ---- the pairs game ------------------------------------------------------------------------

TEST_F(Level14Puzzles, AMismatchBlocksTheTilesThenTurnsBothBack) {
    // Tiles 0 and 1 do not match; in this layout a tile's partner is the one four places further
    // on.
    EnterView(path::Spots + "MemorySpot");
    auto tile = [&](int n) { return Get<game::MemoryPuzzleFlipPiece>(path::Tile(n)); };
    Press(path::Tile(0));
    Press(path::Tile(1));
    // A third tile waits while two different ones are up, and for 1.5 s in all.
    Press(path::Tile(2));
    EXPECT_FALSE(tile(2)->isFlipped);
    Wait(1.2f);
    Press(path::Tile(2));
    EXPECT_FALSE(tile(2)->isFlipped);
    // The return sound has already played once by now, while tile 2 is still refused: the block
    // lasts longer than the wait before the sound.
    EXPECT_EQ(SoundCount("LVL14_puzzlekeyreturn"), 1u);
    // Together the two waits make 1.8 s, which is past the 1.5 s block, so the mismatched tiles
    // are down again and tile 2 answers its next press.
    Wait(0.6f);
    EXPECT_FALSE(tile(0)->isFlipped);
    EXPECT_FALSE(tile(1)->isFlipped);
    Press(path::Tile(2));
    EXPECT_TRUE(tile(2)->isFlipped);
}

TEST_F(Level14Puzzles, ThePairsGameGivesTheCylinderAFewSecondsAfterTheLastPair) {
    EnterView(path::Spots + "MemorySpot");
    game::MemoryFlipPuzzle* memory = Get<game::MemoryFlipPuzzle>(path::Memory);
    // Presses 0 and 4, then 1 and 5, 2 and 6, 3 and 7. There is no wait between pairs, so this
    // also requires that a match does not block the next press the way a mismatch does.
    for (int pair = 0; pair < 4; ++pair) {
        Press(path::Tile(pair));
        Press(path::Tile(pair + 4));
    }
    EXPECT_TRUE(memory->isComplete);
    EXPECT_TRUE(AnalyticsSent("PuzzleComplete_Memory"));
    game::Touchable* cylinder = Get<game::Touchable>(path::Memory + "/CylinderPickup");
    // The puzzle counts as complete at once, but the pickup comes on later: still off after 1.6 s,
    // on by 1.9 s.
    Wait(1.6f);
    EXPECT_FALSE(cylinder->isEnabled);
    Wait(0.3f);
    EXPECT_TRUE(cylinder->isEnabled);
    EXPECT_TRUE(cylinder->hintEnabled);
}

TEST_F(Level14Puzzles, SkippingTheSecondAfterAMismatchLeavesThoseTilesUpAndCompletes) {
    EnterView(path::Spots + "MemorySpot");
    game::MemoryFlipPuzzle* memory = Get<game::MemoryFlipPuzzle>(path::Memory);
    Press(path::Tile(0));
    Press(path::Tile(1));
    // Half a second falls inside the block after the mismatch, while the turn back of tiles 0 and
    // 1 is still pending.
    Wait(0.5f);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    // Long enough for that pending turn back to have happened if the skip had not called it off;
    // checking sooner would prove nothing about tiles 0 and 1.
    Wait(1.5f);
    EXPECT_TRUE(memory->isComplete);
    EXPECT_TRUE(memory->skipped);
    for (int n = 0; n < 8; ++n) EXPECT_TRUE(Get<game::MemoryPuzzleFlipPiece>(path::Tile(n))->isFlipped) << n;
    // A tile is marked as skipped when the skip itself turned it. The player had already turned
    // tile 0, so it keeps its mark clear, while tile 2 was turned by the skip.
    EXPECT_FALSE(Get<game::MemoryPuzzleFlipPiece>(path::Tile(0))->skipped);
    EXPECT_TRUE(Get<game::MemoryPuzzleFlipPiece>(path::Tile(2))->skipped);
}

// ---- the pedals and the melody -------------------------------------------------------------

TEST_F(Level14Puzzles, TheSkipOfThePedalsWaitsForTheHandleTheCylinderAndTheSecondSheetInAnyOrder) {
    // The flags are set directly and UpdateSkip is called by hand, so this covers the rule alone,
    // without playing the steps that normally lead to it.
    game::PianoMainView* piano = Get<game::PianoMainView>(path::Pedals);
    struct Order {
        // Pointers to members let one loop set the three flags in whatever order a row lists them.
        bool game::PianoMainView::*flags[3];
    };
    // Three of the six possible orders, chosen so that every flag comes first once, second once
    // and last once.
    const Order orders[] = {
        {{&game::PianoMainView::handleWinded, &game::PianoMainView::cyllinderPlaced,
          &game::PianoMainView::hintSeen}},
        {{&game::PianoMainView::hintSeen, &game::PianoMainView::handleWinded,
          &game::PianoMainView::cyllinderPlaced}},
        {{&game::PianoMainView::cyllinderPlaced, &game::PianoMainView::hintSeen,
          &game::PianoMainView::handleWinded}},
    };
    for (const Order& order : orders) {
        // The same piano serves every row, so what the previous row left set, canSkip included,
        // has to be cleared before the next one starts.
        piano->handleWinded = piano->cyllinderPlaced = piano->hintSeen = false;
        piano->canSkip = false;
        for (int i = 0; i < 3; ++i) {
            // Checked before the flag is set, so the three passes see canSkip false with none, one
            // and two of the flags on.
            EXPECT_FALSE(piano->canSkip);
            piano->*order.flags[i] = true;
            piano->UpdateSkip();
        }
        EXPECT_TRUE(piano->canSkip);
    }
}

TEST_F(Level14Puzzles, ThePedalSkipIsOfferedOnlyOnceTheThreeStepsAreDoneInPlay) {
    game::PianoMainView* piano = Get<game::PianoMainView>(path::Pedals);
    GiveItems();
    TakeScrewdriver();
    ClearPianoInside();
    EXPECT_TRUE(piano->hintSeen);
    EXPECT_FALSE(piano->canSkip);
    InsertCylinder();
    EXPECT_FALSE(piano->canSkip);
    // A refused skip changes nothing.
    piano->SkipPuzzle();
    EXPECT_FALSE(piano->skipped);
    EXPECT_FALSE(piano->isComplete);
    // Pedal 2 belongs to the solution and is still up here, so a skip that went ahead would have
    // pressed it.
    EXPECT_FALSE(Get<game::PianoPedal>(path::Pedal(2))->isPressed);
    WindHandle();
    EXPECT_TRUE(piano->canSkip);
}

// Carries out the three steps the pedals' skip waits for, which also brings the slider's end
// within reach. The pedals are left up, so a test that sets none of them starts from a wrong
// melody.
class Level14Melody : public Level14Test {
protected:
    void SetUp() override {
        Level14Test::SetUp();
        GiveItems();
        TakeScrewdriver();
        ClearPianoInside();
        InsertCylinder();
        WindHandle();
    }
};

TEST_F(Level14Melody, AWrongMelodyStopsAtTheSecondNoteAndEverythingReturnsToTheStart) {
    PushSlider();
    game::PianoMainView* piano = Get<game::PianoMainView>(path::Pedals);
    Wait(0.5f);
    // Pressing a pedal while the melody plays does nothing.
    Press(path::Pedal(3));
    EXPECT_FALSE(Get<game::PianoPedal>(path::Pedal(3))->isPressed);
    // The first note is right (pedal 1 up), the second wrong (pedal 2 should be down).
    ASSERT_TRUE(WaitUntil([&] { return SoundCount("LVL14_bellowblow") == 1; }, 5.0f));
    // Notes count from 0, so 1 means the second note is the one that failed. The first disk has
    // already made its 120 degree turn from the start pose of -105 to 15.
    EXPECT_EQ(piano->currentNote, 1);
    EXPECT_TRUE(DiskAt(Find(path::Disk(1)), 15.0f));
    Wait(0.55f);
    // A wrong note turns its disk the other way, from -105 down toward -215. That pose is 130
    // degrees from the solved 15, so the wide tolerance cannot mistake one for the other.
    EXPECT_TRUE(DiskAt(Find(path::Disk(2)), -215.0f, 20.0f));
    Wait(1.0f);
    EXPECT_EQ(piano->currentNote, 0);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(DiskAt(Find(path::Disk(n)), -105.0f)) << n;
    // The slider has to come back to its first stop, and the level has to be unlocked, or the
    // player could not try the melody again.
    EXPECT_EQ(Get<game::Slider>(path::ActivationSlider)->snapPosition, 0);
    EXPECT_GE(SoundCount("LVL14_shiftleverblow"), 1u);
    EXPECT_FALSE(currentLevel()->locked);
    EXPECT_FALSE(piano->isComplete);
}

TEST_F(Level14Melody, PedalsTwoAndSixDownPlayAllSixNotesAndSolveThePiano) {
    SetPedals({2, 6});
    PushSlider();
    game::PianoMainView* piano = Get<game::PianoMainView>(path::Pedals);
    // Brackets the length of a full melody: not solved 7 s after the push, solved by 7.9 s.
    Wait(7.0f);
    EXPECT_FALSE(piano->isComplete);
    Wait(0.9f);
    EXPECT_TRUE(piano->isComplete);
    EXPECT_EQ(SoundCount("LVL14_bellowblow"), 0u);
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(DiskAt(Find(path::Disk(n)), 15.0f)) << n;
    Wait(0.5f);
    EXPECT_FALSE(Get<game::PianoPedal>(path::Pedal(2))->isPressed);
    EXPECT_FALSE(Get<game::PianoPedal>(path::Pedal(6))->isPressed);
    EXPECT_FALSE(Get<game::Slider>(path::ActivationSlider)->isEnabled);
    EXPECT_FALSE(level14()->GetView(6)->isEnabled);
}

TEST_F(Level14Melody, TheSkipPressesOnlyTheWrongPedalsAndPlaysTheMelodyThrough) {
    // One right pedal and one wrong one: the solution is 2 and 6, so exactly two pedals have to
    // change.
    SetPedals({2, 3});
    EnterView(path::Spots + "PedalsSpot");
    // Both sounds are added up so that a pedal moving either way counts once. The baseline is
    // taken after SetPedals, whose own presses would otherwise be included. Letting pedal 2 up and
    // pressing it again would make the difference 4 instead of 2.
    const size_t pressesBefore = SoundCount("LVL14_pressbasspedal") + SoundCount("LVL14_returnbasspedal");
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    // Pedal 3 goes up and pedal 6 down; pedal 2 stays.
    EXPECT_EQ(SoundCount("LVL14_pressbasspedal") + SoundCount("LVL14_returnbasspedal"), pressesBefore + 2);
    EXPECT_TRUE(Get<game::PianoPedal>(path::Pedal(2))->isPressed);
    EXPECT_TRUE(Get<game::PianoPedal>(path::Pedal(6))->isPressed);
    EXPECT_FALSE(Get<game::PianoPedal>(path::Pedal(3))->isPressed);
    game::PianoMainView* piano = Get<game::PianoMainView>(path::Pedals);
    // The skip sets the pedals but does not solve the piano on the spot; the melody still has to
    // play to its end, hence the generous limit.
    ASSERT_TRUE(WaitUntil([&] { return piano->isComplete; }, 9.0f));
    EXPECT_TRUE(piano->skipped);
}

// ---- the gear lock ---------------------------------------------------------------------------

TEST_F(Level14Puzzles, TheGearLockOpensOnlyWhenNoGearRestsAtItsFirstStopAndItsSkipFreesTheFigurine) {
    game::BallerinaPickupView* lock = Get<game::BallerinaPickupView>(path::GearLock);
    // This view and its spot start shut and normally open after the melody, so they are opened by
    // hand here.
    currentLevel()->EnableViewAndSpot(lock, true);
    EnterView(path::Spots + "GearLockSpot");
    TurnRotator(path::GearLock + "/LockGear0", 75.0f);
    TurnRotator(path::GearLock + "/LockGear1", -70.0f);
    // Gear 2 has not been touched and still rests at its first stop, which is enough to keep the
    // lock shut.
    Wait(0.4f);
    EXPECT_FALSE(lock->isComplete);
    EXPECT_FALSE(Get<game::Touchable>(path::GearLock + "/BallerinaPickup")->isEnabled);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(lock->isComplete);
    // The first two angles are those the test had already set, so the skip must leave them and
    // move gear 2 alone. Target angles are compared because no time passes after the skip for a
    // gear to finish turning.
    const float want[] = {75.0f, -70.0f, -55.0f};
    for (int g = 0; g < 3; ++g) {
        const game::Rotator* gear = Get<game::Rotator>(path::GearLock + "/LockGear" + std::to_string(g));
        EXPECT_NEAR(gear->targetAngle, want[g], 0.01f) << g;
        EXPECT_FALSE(gear->isEnabled) << g;
    }
    EXPECT_TRUE(Get<game::Touchable>(path::GearLock + "/BallerinaPickup")->isEnabled);
}

// ---- the drawer and the track ---------------------------------------------------------------

class Level14Drawer : public Level14Test {
protected:
    void SetUp() override {
        Level14Test::SetUp();
        GiveItems();
        OpenDrawer();
    }
    game::BallerinaDrawerView* drawer() const { return Get<game::BallerinaDrawerView>(path::Drawer); }
    game::BallerinaController* mover() const { return Get<game::BallerinaController>(path::Ballerina); }
};

TEST_F(Level14Drawer, TheBallerinaTargetIsLiveOnlyWhileTheFigurineIsDragged) {
    EXPECT_TRUE(drawer()->drawerOpen);
    game::Touchable* target = Get<game::Touchable>(path::BallerinaTarget);
    EXPECT_FALSE(target->isEnabled);
    EXPECT_TRUE(target->hintEnabled);
    // Another item dragged over the stage finds no target.
    EXPECT_FALSE(Drop("MusicCylinder14", path::BallerinaTarget));
    // Checked again after the drop, because a drag switching the target on and leaving it on would
    // show up only here.
    EXPECT_FALSE(target->isEnabled);
    EXPECT_TRUE(Drop("Ballerina14", path::BallerinaTarget));
    EXPECT_TRUE(drawer()->ballerinaPlaced);
}

TEST_F(Level14Drawer, WithBothPlatesTurnedSheReachesHerEndAndTheDoorUnlocks) {
    ASSERT_TRUE(Drop("Ballerina14", path::BallerinaTarget));
    Press(path::Track + "/Plate1");
    Wait(0.4f);
    Press(path::Track + "/Plate2");
    EXPECT_EQ(SoundCount("LVL14_puzzlerotateplate"), 2u);
    ASSERT_TRUE(WaitUntil([&] { return drawer()->isComplete; }, 10.0f));
    EXPECT_EQ(mover()->currentPoint.Get(), mover()->finalPoint.Get());
    EXPECT_TRUE(level14()->GetView(11)->isEnabled);
}

TEST_F(Level14Drawer, APlateInPositionOneMakesItsSecondEntranceAReverserAndBackClearsIt) {
    game::PathChanger* plate = Get<game::PathChanger>(path::Track + "/Plate1");
    const game::PathPoint* stub = Get<game::PathPoint>(path::Track + "/StubA");
    game::PathPoint* a = Get<game::PathPoint>(path::Track + "/A");
    plate->Rotate(false);
    // The links are read with no wait after Rotate, so they must change as the turn begins, not
    // when it ends.
    EXPECT_TRUE(stub->isReverser);
    EXPECT_EQ(a->nextPoint.Get(), Get<game::PathPoint>(path::Track + "/D"));
    // Lets the first turn finish, since a plate that is still turning ignores a tap. The second
    // turn then brings A's link back from D to B.
    Wait(0.5f);
    plate->Rotate(false);
    EXPECT_FALSE(stub->isReverser);
    EXPECT_EQ(a->nextPoint.Get(), Get<game::PathPoint>(path::Track + "/B"));
}

TEST_F(Level14Drawer, APlateUnderTheFigurineOrStillTurningIgnoresATap) {
    game::PathChanger* plate = Get<game::PathChanger>(path::Track + "/Plate1");
    Press(path::Track + "/Plate1");
    EXPECT_EQ(plate->pos, 1);
    Press(path::Track + "/Plate1");  // still turning
    EXPECT_EQ(plate->pos, 1);
    // With the turn over, the flag set next is the one thing left that can refuse the press.
    Wait(0.5f);
    plate->ballerinaIsOnTop = true;
    Press(path::Track + "/Plate1");
    EXPECT_EQ(plate->pos, 1);
}

TEST_F(Level14Drawer, TheDrawerSkipComesTwoSecondsAfterTheFigurineAndPutsHerAtHerEnd) {
    // Not skippable before she is placed: the refused skip leaves her where she is.
    drawer()->SkipPuzzle();
    EXPECT_FALSE(drawer()->isComplete);
    EXPECT_FALSE(drawer()->skipped);
    ASSERT_TRUE(Drop("Ballerina14", path::BallerinaTarget));
    // The skip is refused 1 s after she is placed and accepted at 2.8 s, on either side of the two
    // second delay.
    Wait(1.0f);
    EXPECT_FALSE(currentLevel()->SkipPuzzle());
    Wait(1.8f);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(drawer()->isComplete);
    // Compared exactly and in the same frame: the skip puts her on F outright instead of sending
    // her along the track.
    EXPECT_EQ(Find(path::Ballerina)->transform().localPosition(),
              Find(path::Track + "/F")->transform().localPosition());
    EXPECT_EQ(SoundCount("LVL14_puzzlefigurinefinish"), 1u);
}

// A track authored with a gap: she stops at its end, still spinning, with one line in the log,
// instead of heading for a point that is not there.
TEST_F(Level14Drawer, ATrackThatEndsShortOfTheFinalPointStopsHerWithOneWarning) {
    Get<game::PathPoint>(path::Track + "/A")->nextPoint = engine::Ref<game::PathPoint>();
    ASSERT_TRUE(Drop("Ballerina14", path::BallerinaTarget));
    Wait(6.0f);
    EXPECT_EQ(mover()->currentPoint.Get(), Get<game::PathPoint>(path::Track + "/A"));
    EXPECT_TRUE(mover()->stranded);
    EXPECT_FALSE(drawer()->isComplete);
    // She has been stuck for many frames by now, so a count of one also shows that the warning is
    // not repeated every frame.
    EXPECT_EQ(Problems().size(), 1u);
    EXPECT_TRUE(LogHas("has no link in her direction"));
}

}  // namespace
}  // namespace level14test

// The lever under its dials and the reactor core in the live level: the unlock after the fuse
// board, how far the lever goes for the dials that are home, the skip, and the core taken
// out only once its doors are open.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LightningBolt.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/SliderCustom.h"
#include "framework/Touchable.h"
#include "levels/level04/CoreView.h"
#include "levels/level04/FusesPuzzleView.h"
#include "levels/level04/LeverView.h"
#include "tests/levels/level04/Level4TestSupport.h"

namespace level4test {
namespace {

using Event = game::ComponentEventType;

// The lever and core views are driven by events and direct calls; the lever's view is opened only
// to try the skip. Solving the fuse board starts two delays, one to the lever's unlock and one to
// the fall of the core's barrier, and completing the lever opens the core. Each test plays the
// level afresh, so it completes the earlier stage itself where it needs it.
class LeverAndCore : public Level4Test {
protected:
    game::LeverView* lever() const { return View<game::LeverView>(path::Lever); }
    game::CoreView* core() const { return View<game::CoreView>(path::Core); }
    game::SliderCustom* handle() const { return lever()->handle.Get(); }
    game::DragRotator* Dial(int i) const { return lever()->rotators[static_cast<size_t>(i)].Get(); }
    // Completes the board with no block moved; the delays that the tests measure run from this
    // call.
    void SolveFuseBoard() { View<game::FusesPuzzleView>(path::FuseBoard)->OnComplete(); }
    // Each dial is set and reported in turn, so the view also sees the mixed states on the way,
    // and the last report settles the result. The list must not be longer than the lever's own
    // list of dials.
    void SetDials(const std::vector<int>& snaps) {
        for (size_t i = 0; i < snaps.size(); ++i) {
            Dial(static_cast<int>(i))->snapPosition = snaps[i];
            lever()->ReceiveComponentEvent(Dial(static_cast<int>(i)), Event::Snap, {});
        }
    }
};

TEST_F(LeverAndCore, TheDialsStartShuffledAndTheLeverLockedUntilTheFuseBoardIsSolved) {
    EXPECT_EQ(Dial(0)->snapPosition, 2);
    EXPECT_EQ(Dial(1)->snapPosition, 2);
    EXPECT_EQ(Dial(2)->snapPosition, 1);
    // Stop 1 is a quarter turn, 90 degrees; stop 4 is a full turn, which is home just as stop 0
    // is.
    EXPECT_FLOAT_EQ(Dial(2)->targetAngle, 90.0f);
    EXPECT_FLOAT_EQ(handle()->progressLimitMax, 0.14f);
    EXPECT_FALSE(handle()->isEnabled);
    EXPECT_FALSE(lever()->canSkip);
    EnterView(path::Spots + "LeverSpot");
    EXPECT_FALSE(currentLevel()->SkipPuzzle()) << "the skip is refused before the unlock";
    EXPECT_FALSE(lever()->isComplete);

    SolveFuseBoard();
    // The checks at 4.9 s and 5.6 s bracket the unlock.
    Wait(4.9f);
    EXPECT_FALSE(lever()->canSkip);
    Wait(0.7f);
    EXPECT_EQ(SoundCount("LVL4_puzzle2openlid"), 1u);
    EXPECT_TRUE(lever()->canSkip);
    EXPECT_TRUE(handle()->isEnabled);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Dial(i)->isEnabled);
}

TEST_F(LeverAndCore, OnlyTheLeadingRunOfHomeDialsLetsTheLeverGoFurther) {
    struct Case {
        std::vector<int> snaps;
        float limit;
        float engageAt;
    };
    // A dial is home at stop 0 or 4. {2, 0, 0} has two dials home but not the first, so it gains
    // nothing; {0, 2, 0} counts one, because the second dial cuts off the third; {4, 0, 2} counts
    // two.
    const Case cases[] = {
        {{2, 2, 1}, 0.14f, 0.0f}, {{2, 0, 0}, 0.14f, 0.0f}, {{0, 2, 0}, 0.34f, 0.0f},
        {{4, 0, 2}, 0.56f, 0.0f}, {{0, 4, 0}, 1.0f, 1.0f},  {{4, 4, 4}, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Going from {0, 2, 0} to {4, 0, 2} passes through 4, 0, 0, all home, before the third
        // dial turns away, so the limit must not stay at the full reach.
        SetDials(c.snaps);
        EXPECT_FLOAT_EQ(handle()->progressLimitMax, c.limit) << c.snaps[0] << c.snaps[1] << c.snaps[2];
        // The engaging stop moves to the top of the travel only when all three dials are home;
        // until then it sits at 0.
        EXPECT_FLOAT_EQ(handle()->snapPositions[1], c.engageAt) << c.snaps[0] << c.snaps[1] << c.snaps[2];
    }
}

TEST_F(LeverAndCore, TheLeverEngagesOnlyAtItsTopStopAndOpensTheCoreAfterwards) {
    // The stops are reported by hand, so neither the fuse board nor the dials are solved first.
    handle()->snapPosition = 0;
    lever()->ReceiveComponentEvent(handle(), Event::Snap, {});
    EXPECT_EQ(SoundCount("LVL4_releaselevershort"), 1u);
    EXPECT_FALSE(lever()->isComplete);

    handle()->snapPosition = 1;
    lever()->ReceiveComponentEvent(handle(), Event::Snap, {});
    EXPECT_TRUE(lever()->isComplete);
    EXPECT_EQ(SoundCount("LVL4_puzzle2pulllever"), 1u);
    EXPECT_TRUE(lever()->couvettePickup.Get()->hintEnabled);
    EXPECT_TRUE(lever()->pinchPickup.Get()->hintEnabled);
    EXPECT_FALSE(ViewEnabled(7));
    EXPECT_TRUE(ViewEnabled(4));
    // The core's doors open 1.5 s after the lever; until then the pliers find no hold.
    Wait(1.4f);
    EXPECT_FALSE(core()->pinchTarget.Get()->isEnabled);
    Wait(0.2f);
    EXPECT_TRUE(core()->pinchTarget.Get()->isEnabled);
    EXPECT_EQ(SoundCount("LVL4_core_workidle_lp"), 1u);
}

TEST_F(LeverAndCore, TheBarrierFallsTwoSecondsAfterTheFuseBoard) {
    for (const auto& bolt : core()->coreLightnings) EXPECT_TRUE(bolt.Get()->isPlaying());
    SolveFuseBoard();
    // 1.9 s and then 2.1 s, one check on either side of the fall.
    Wait(1.9f);
    EXPECT_TRUE(core()->coreLightnings[0].Get()->isPlaying());
    Wait(0.2f);
    for (const auto& bolt : core()->coreLightnings) EXPECT_FALSE(bolt.Get()->isPlaying());
}

TEST_F(LeverAndCore, ASkipTurnsEachDialToItsNextHomeStopNeverPastItsLimit) {
    struct Case {
        float angle;
        float home;
    };
    const Case cases[] = {
        {180.0f, 360.0f}, {90.0f, 360.0f}, {270.5f, 360.0f}, {0.0f, 0.0f}, {360.0f, 360.0f}};
    // The angle goes up to the next full turn: 90 goes to 360 although 0 is nearer, while 0 and
    // 360 are home and stay.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(game::LeverView::SkipAngle(c.angle, 0.0f, 360.0f), c.home) << c.angle;
    // A range below zero keeps the same rule: -90 goes up to 0.
    EXPECT_FLOAT_EQ(game::LeverView::SkipAngle(-90.0f, -360.0f, 0.0f), 0.0f);

    SolveFuseBoard();
    // The skip is refused while the lever is locked, so the unlock has to be over first.
    Wait(5.6f);
    Dial(1)->targetAngle = 360.0f;  // already home at its top stop
    EnterView(path::Spots + "LeverSpot");
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    // Dials 0 and 2 come up from their shuffled stops, while dial 1 must stay and not go on to
    // 720.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Dial(i)->targetAngle, 360.0f) << "dial " << i;
        EXPECT_LE(Dial(i)->targetAngle, Dial(i)->maxAngle);
    }
    // The skip does not end with the dials: within 1.1 s the lever is at the end of its travel
    // too.
    Wait(1.1f);
    EXPECT_TRUE(lever()->isComplete);
    EXPECT_FLOAT_EQ(handle()->progress, 1.0f);
}

TEST_F(LeverAndCore, ThePliersTakeTheCoreOutAndGiveThePliersHoldingIt) {
    lever()->OnComplete();
    // Long enough for the core's doors to open, which is when the pliers' target comes alive.
    Wait(1.6f);
    game::Touchable* target = core()->pinchTarget.Get();
    // Taken before the event, so the same object can be followed to its new parent.
    engine::GameObject* reactorCore = core()->core.Get();
    core()->ReceiveComponentEvent(target, Event::Action, {});
    Wait(1.2f);
    EXPECT_EQ(SoundCount("LVL4_insertpliers"), 1u);
    EXPECT_EQ(reactorCore->parent(), Find(path::Core + "/UsedPinch")) << "the core rides out with the pliers";
    Wait(1.5f);
    // By 2.7 s the pliers shown in the view are hidden and the item is in the inventory; it is the
    // one the door lock's core target accepts.
    EXPECT_TRUE(Has("Pinch204"));
    EXPECT_FALSE(Find(path::Core + "/UsedPinch")->activeSelf());
}

}  // namespace
}  // namespace level4test

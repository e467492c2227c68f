// The piano's inside and its winding, in the live level: the sheets, the two screws (the
// screwdriver taken during its own last drop, a screw never removed twice), the analytics of
// each step, and a run-down that may go on for hours without its angles growing.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnalyticsManager.h"
#include "engine/scene/GameObject.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level14/PianoInnerView.h"
#include "levels/level14/PianoMainView.h"
#include "levels/level14/WindingHandleView.h"
#include "tests/levels/level14/Level14TestSupport.h"

namespace level14test {
namespace {

class Level14Inside : public Level14Test {
protected:
    void SetUp() override {
        Level14Test::SetUp();
        GiveItems();
        EnterView(path::Spots + "PianoInsideSpot");
    }
    game::PianoInnerView* inside() const { return Get<game::PianoInnerView>(path::Inside); }
};

TEST_F(Level14Inside, ASheetDraggedOnlyPartWayStaysAndOnlyTheSecondThrowCounts) {
    DragSlider(path::Inside + "/Sheet1", 0.7f);
    Wait(0.8f);
    EXPECT_TRUE(Find(path::Inside + "/Sheet1"));
    EXPECT_EQ(SoundCount("LVL14_movesheetA"), 0u);
    DragSlider(path::Inside + "/Sheet1", 0.9f);
    Wait(0.8f);
    EXPECT_EQ(SoundCount("LVL14_movesheetA"), 1u);
    EXPECT_FALSE(Get<game::PianoMainView>(path::Pedals)->hintSeen);
    EXPECT_FALSE(AnalyticsSent(game::AnalyticsManager::PAPER_SHEETS_REMOVED));
    DragSlider(path::Inside + "/Sheet2", 0.1f);
    Wait(0.8f);
    EXPECT_TRUE(Get<game::PianoMainView>(path::Pedals)->hintSeen);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::PAPER_SHEETS_REMOVED), 1);
    Wait(2.0f);
    EXPECT_FALSE(Find(path::Inside + "/Sheet1"));
}

// The second screw's removal takes the screwdriver out of the bar while the bar is still inside
// that item's drop: the drop ends on the item, which goes at the end of the frame.
TEST_F(Level14Inside, TheScrewdriverLeavesTheBarAsTheSecondScrewStartsWithoutAnError) {
    ASSERT_TRUE(Drop("Screwdriver14", path::Inside + "/ScrewTarget1"));
    EXPECT_TRUE(currentLevel()->locked);
    EXPECT_TRUE(Has("Screwdriver14"));
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::SCREW1_REMOVED));
    Wait(2.9f);
    EXPECT_FALSE(currentLevel()->locked);
    EXPECT_EQ(SoundCount("LVL14_boltdrop"), 1u);
    ASSERT_TRUE(Drop("Screwdriver14", path::Inside + "/ScrewTarget2"));
    EXPECT_FALSE(Has("Screwdriver14"));
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::SCREW2_REMOVED));
    // The cylinder's target waits for the cover, which falls once, 1 s after the unscrewing.
    EXPECT_FALSE(Get<game::Touchable>(path::Inside + "/CylinderTarget")->isEnabled);
    Wait(3.3f);
    EXPECT_EQ(SoundCount("LVL14_opensmalllid"), 1u);
    EXPECT_TRUE(Get<game::Touchable>(path::Inside + "/CylinderTarget")->isEnabled);
    for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
}

// A screw target authored to survive its use comes back on after the screwdriver has gone; a
// second use of it must not start the same screw again.
TEST_F(Level14Inside, AScrewAlreadyStartedIsNeverRemovedAgain) {
    Get<game::Touchable>(path::Inside + "/ScrewTarget1")->destroyAfterAction = false;
    Get<game::Touchable>(path::Inside + "/ScrewTarget1")->disableAfterAction = false;
    ASSERT_TRUE(Drop("Screwdriver14", path::Inside + "/ScrewTarget1"));
    Wait(3.0f);
    EXPECT_TRUE(Get<game::Touchable>(path::Inside + "/ScrewTarget1")->isEnabled);
    Drop("Screwdriver14", path::Inside + "/ScrewTarget1");
    Wait(3.0f);
    EXPECT_EQ(inside()->screwsRemoved, 1);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::SCREW1_REMOVED), 1);
    EXPECT_EQ(SoundCount("LVL14_boltdrop"), 1u);
    EXPECT_TRUE(Has("Screwdriver14"));
    EXPECT_FALSE(inside()->coverDropped);
}

TEST_F(Level14Inside, TheTwoScrewNamesAreInTheAnalyticsList) {
    EXPECT_EQ(game::AnalyticsManager::SCREW1_REMOVED, "Level2_Screw1Removed");
    EXPECT_EQ(game::AnalyticsManager::SCREW2_REMOVED, "Level2_Screw2Removed");
}

// ---- the winding ---------------------------------------------------------------------------

class Level14Winding : public Level14Test {
protected:
    void SetUp() override {
        Level14Test::SetUp();
        GiveItems();
        EnterView(path::Spots + "WindingSpot");
        Drop("SlotHandle14", path::Winding + "/HandleTarget");
        Wait(0.8f);
    }
    game::WindingHandleView* winding() const { return Get<game::WindingHandleView>(path::Winding); }
    game::Rotator* handle() const { return Get<game::Rotator>(path::HandleRotator); }
};

TEST_F(Level14Winding, EightyFivePercentDoesNotWindButPastNinetyTheHandleLocksAndRunsDown) {
    TurnRotator(path::HandleRotator, -306.0f);
    Wait(1.0f);
    EXPECT_FALSE(winding()->handleWinded);
    EXPECT_TRUE(handle()->isEnabled);
    TurnRotator(path::HandleRotator, -342.0f);
    Wait(0.2f);
    EXPECT_TRUE(winding()->handleWinded);
    EXPECT_FALSE(handle()->isEnabled);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::PIANO_HANDLE_WINDED));
    Wait(0.8f);
    EXPECT_TRUE(winding()->doRollback);
    EXPECT_EQ(SoundCount("LVL14_figurine_work_heavy_lp"), 1u);
}

// The run-down adds 5 degrees a frame for as long as the melody waits; whole turns come off the
// handle's angles so they stay small, while the turned total keeps growing.
TEST_F(Level14Winding, AnHourLongRunDownKeepsTheHandleAnglesBounded) {
    TurnRotator(path::HandleRotator, -342.0f);
    Wait(1.0f);
    ASSERT_TRUE(winding()->doRollback);
    const double before = winding()->UnwrappedAngle();
    Wait(120.0f);
    EXPECT_LE(std::fabs(handle()->targetAngle), 720.0f);
    EXPECT_LE(std::fabs(handle()->currentAngle), 720.0f);
    EXPECT_GT(winding()->rundownTurns, 90);
    EXPECT_NEAR(winding()->UnwrappedAngle() - before, 120.0 * 60.0 * 5.0, 400.0);
}

}  // namespace
}  // namespace level14test

// Level 1, the foundry, in the live game: the room loads clean, its views and their parts, the
// faults mended in them, and the script's reactions.
#include <gtest/gtest.h>

#include <string>

#include "core/AnalyticsManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Hints.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/InventoryItem.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "framework/View.h"
#include "levels/level01/BulbLockPuzzle.h"
#include "levels/level01/ButtonLockPuzzle.h"
#include "levels/level01/CastCollectView.h"
#include "levels/level01/CastPartUsed.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1.h"
#include "levels/level01/LockPuzzleView.h"
#include "levels/level01/OreStone.h"
#include "levels/level01/PipeLockPuzzle.h"
#include "levels/level01/PressHeadView.h"
#include "levels/level01/SideMachanismView.h"
#include "tests/harness/LevelTest.h"

namespace {

// Plays level 1 through the test harness and checks its room, side mechanism, casts, pipe lock and
// press lever as a player would meet them. The fixture loads the level before each test and finds
// objects by scene path, so a renamed object in the room breaks the tests here. Taps, drags and
// drops go through the harness, then the test waits for the animation and reads the component's
// state, sound counts and analytics counts. Where the input itself is not the point, a component's
// method is called directly or its fields are set by hand. The counts are how a test tells a
// reaction that ran once from one that repeated.
const std::string Views = "/Content/Views/";
const std::string Spots = "/Content/Room/Spots/";

class Level1Test : public harness::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        PlayLevel(1);
    }
    // Null when no level is open or the open one is of another type, which is why the loading test
    // asserts on it first.
    game::Level1* level() const { return dynamic_cast<game::Level1*>(currentLevel()); }
    game::ConveyorController* line() const {
        return Get<game::ConveyorController>("/Content/Room/Line/ConveyorController");
    }
    game::LockPuzzleView* lock() const { return Get<game::LockPuzzleView>(Views + "PipeLock"); }
    // Ring(0, "Bulb") gives "/Content/Views/PipeLock/PipesPuzzle/Ring0/Bulb".
    std::string Ring(int ring, const std::string& name) const {
        return Views + "PipeLock/PipesPuzzle/Ring" + std::to_string(ring) + "/" + name;
    }
    // How many items of a type the bar holds.
    int Held(const std::string& type) const {
        // An absent item counts as zero, so a test can ask about a type that was never collected.
        const game::InventoryItem* item = inventory()->GetItemOfType(type);
        return item ? item->quantity : 0;
    }
    // A fresh stone from the pit, stamped with a shape, set on the belt past the press and
    // looked at from the cast-collect view.
    game::OreStone* StampedStone(const std::string& shape, float x = 1.6f) {
        // The new stone is read from the back of allStones, so it must be fetched before anything
        // else spawns one.
        line()->SpawnStone();
        engine::GameObject* stone = line()->allStones.back().Get();
        // The parent is set before the position, because the position is local to the belt's
        // stones. Callers pass different x values to keep several stones apart.
        stone->transform().SetParent(&Find("/Content/Room/Line/ConveyerStones")->transform(), false);
        stone->transform().SetLocalPosition({x, 0.71f, 0.6f});
        h->Frames(2);
        auto* ore = stone->GetComponent<game::OreStone>();
        ore->StampShape(shape);
        return ore;
    }
    // The pipe lock with the cast accepted and its door turned away.
    void LockOpened() {
        // The lock is told directly that the cast is placed, so no item has to be collected or
        // dropped. The waits let the door turn away and the camera settle before the pieces are
        // used.
        EnterView(Spots + "PipeLockSpot");
        lock()->OnCastPlaced();
        Wait(2.0f);
        WaitForCamera();
    }
};

TEST_F(Level1Test, TheRoomLoadsWithoutAProblemAndTheExitAndDoorWaitForPlay) {
    for (const std::string& p : Problems()) ADD_FAILURE() << p;
    ASSERT_NE(level(), nullptr);
    EXPECT_FALSE(Find("/Content/Exit1")->activeSelf());
    EXPECT_FALSE(Get<game::Interactable>(Spots + "MainDoorSpot")->isEnabled);
    EXPECT_FALSE(Get<game::Interactable>("/Content/Exit1/ExitSpot")->isEnabled);
    EXPECT_FALSE(Get<game::View>(Views + "PressHead")->isEnabled);
    // The press spot leads to the belt where the casts are taken.
    EXPECT_EQ(Get<game::Interactable>(Spots + "PressHeadSpot")->reactionId, "8");
}

TEST_F(Level1Test, ThePressHeadIsSetToTheLocksCastWithoutReportingASkipOrAShapeThePlayerSet) {
    // The head already holds shape 11 and counts as complete on loading. The zero counts show that
    // this state was set without passing for a skip, a shape chosen by the player or a finished
    // puzzle.
    const auto* head = Get<game::PressHeadView>(Views + "PressHead");
    EXPECT_EQ(head->currentShapeIndex, "11");
    EXPECT_TRUE(head->isComplete);
    EXPECT_EQ(AnalyticsCount("PuzzleSkipped_PressHead"), 0);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::CONFIGURED_CORRECT_PRESS_SHAPE), 0);
    EXPECT_EQ(AnalyticsCount("PuzzleComplete_PressHead"), 0);
}

TEST_F(Level1Test, TheSideMechanismOpensOnceAndClosesOnceThoughItsHandleKeepsReporting) {
    auto* side = Get<game::SideMachanismView>(Views + "SideMechanism");
    auto* handle = Get<game::DragRotator>(Views + "SideMechanism/Handle");
    // Its handle carries no hint until the drive shaft is in hand.
    EXPECT_FALSE(handle->hintEnabled);
    EnterView(Spots + "SideMechanismSpot");
    // The first turn, to 70 degrees, opens the mechanism. The later turn of the same handle, to
    // 20, closes it once the shaft is in.
    DragRotator(Views + "SideMechanism/Handle", 70.0f);
    // The handle eases on to its end, reporting every frame.
    Wait(2.0f);
    EXPECT_TRUE(side->mechanismOpen);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::SIDE_MECHANISM_OPENED), 1);
    EXPECT_EQ(SoundCount("LVL1_leverswitcharm"), 1u);
    // Collecting the item here goes straight to the inventory, so the view's own flag is set by
    // hand and its hints are refreshed before they are read.
    inventory()->CollectItem("DriveShaft01", {0, 0, 0}, true);
    side->driveShaftCollected = true;
    side->UpdateHints();
    EXPECT_TRUE(handle->hintEnabled) << "the handle is still to be turned back";
    ASSERT_TRUE(Drop("DriveShaft01", Views + "SideMechanism/DriveShaftTarget"));
    Wait(1.6f);
    // The shaft has to be installed before the handle is turned back, as closing with it in place
    // is what starts the line.
    EXPECT_TRUE(side->shaftInstalled);
    WaitForCamera();
    DragRotator(Views + "SideMechanism/Handle", 20.0f);
    Wait(3.0f);
    EXPECT_TRUE(side->mechanismClosed);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::SIDE_MECHANISM_CLOSED), 1);
    EXPECT_EQ(SoundCount("LVL1_linestart"), 1u);
    // Closing the mechanism also reaches another view: the press controls now know that the
    // conveyor runs.
    EXPECT_TRUE(Get<game::ConveyerLeverCoverView>(Views + "PressControlsMount/PressControls")->conveyorIsOn);
    side->UpdateHints();
    EXPECT_FALSE(handle->hintEnabled);
}

TEST_F(Level1Test, AStoneCollectsOnlyOnceStampedAndTheNewCastReplacesTheOneHeld) {
    EnterView(Spots + "PressHeadSpot");
    ASSERT_EQ(OpenViewId(), 8) << "the press spot leads to the cast-collect view";
    game::OreStone* raw = StampedStone("21");  // a shape with no cast: it stays raw
    Tap(raw->gameObject().Path());
    EXPECT_EQ(Held("shape21"), 0);
    EXPECT_TRUE(raw->gameObject().activeSelf());
    // This stone lies at x 1.3 and the next at 1.9, clear of the raw one still at 1.6, so each tap
    // meets the stone it is meant for.
    game::OreStone* first = StampedStone("11", 1.3f);
    Tap(first->gameObject().Path());
    Wait(1.5f);
    EXPECT_EQ(Held("shape11"), 1);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "taken, it rides on hidden";
    EXPECT_EQ(SoundCount("ui_itempickup"), 1u);
    game::OreStone* second = StampedStone("11", 1.9f);
    Tap(second->gameObject().Path());
    Wait(1.5f);
    // A second cast of the same shape leaves the quantity at 1 instead of raising it to 2.
    EXPECT_EQ(Held("shape11"), 1) << "at most one cast at a time";
}

TEST_F(Level1Test, AStampedStoneUnderTheHeadsUpDisplayIsNotCollected) {
    EnterView(Spots + "PressHeadSpot");
    game::OreStone* ore = StampedStone("11");
    // The press reaches the stone with the pointer over the back button.
    const auto back = h->ScreenPointOf("/Main/UI/Canvas/LevelUI/Controls/Play/Back");
    ASSERT_TRUE(back);
    h->engine().input.PointerMove(*back);
    h->Frames(1);
    // Without this check the test could pass for the wrong reason, with the pointer beside the
    // button and the stone ignoring the press for another cause.
    ASSERT_TRUE(currentLevel()->IsPointerOverUIObject());
    // The stone's handler is called directly, which leaves the pointer where it is, over the
    // button.
    ore->OnPointerDown({});
    Wait(1.5f);
    EXPECT_EQ(Held("shape11"), 0);
    EXPECT_TRUE(ore->gameObject().activeSelf());
    // Clear of the heads-up display a tap takes it.
    Tap(ore->gameObject().Path());
    Wait(1.5f);
    EXPECT_EQ(Held("shape11"), 1);
}

TEST_F(Level1Test, TheStampedCastIsHintedInTheCastCollectView) {
    // The cast-collect view is not entered here: the hint is listed under view 8, the id the press
    // spot leads to, while the player is still in the room.
    game::OreStone* ore = StampedStone("11");
    h->Frames(2);
    game::Hints::UpdateHintsList();
    bool hinted = false;
    // If the stone has several hints, the last one in the list decides the result.
    for (const game::Hint& hint : game::Hints::availableHints)
        if (hint.component.Get() == ore) hinted = hint.viewId == 8;
    EXPECT_TRUE(hinted);
}

TEST_F(Level1Test, ACastTheSocketHasNoShapeForFallsOutAndAShortTypeDoesNothing) {
    EnterView(Spots + "PipeLockSpot");
    auto* socket = Get<game::CastPartUsed>(Views + "PipeLock/CastSocket");
    // Taken before any cast is tried, so the socket's return after the fall can be measured.
    const glm::vec3 home = socket->transform().localPosition();
    // A one-character type is too short to hold a shape, so it is dropped before it is recorded as
    // the used part.
    socket->UseCastPart("x");
    EXPECT_TRUE(socket->usedPart.empty());
    // A well-formed type with the wrong shape does go in, but is judged incorrect. The puzzle
    // stays hidden and the lock stays unskippable.
    socket->UseCastPart("shape21");
    EXPECT_FALSE(socket->partIsCorrect);
    Wait(1.0f);
    EXPECT_NEAR(glm::distance(socket->transform().localPosition(), home), 0.0f, 1e-4f) << "back, ready again";
    EXPECT_FALSE(Find(Views + "PipeLock/PipesPuzzle")->activeSelf());
    EXPECT_FALSE(lock()->canSkip);
    EXPECT_EQ(SoundCount("LVL1_insertshapefail"), 1u);
}

TEST_F(Level1Test, TheLockCannotBeSkippedBeforeTheCastIsInAndASkipSolvesItOnce) {
    EnterView(Spots + "PipeLockSpot");
    // The list is rebuilt by hand so that canSkipPuzzle reflects the lock as it is now. The same
    // is done again after the cast is in.
    game::Hints::UpdateHintsList();
    EXPECT_FALSE(game::Hints::canSkipPuzzle);
    EXPECT_FALSE(currentLevel()->SkipPuzzle());
    inventory()->CollectItem("shape11", {0, 0, 0}, true);
    // The cast is dropped as a player would do it, unlike in LockOpened, so the sound and the
    // line's castPlaced flag are covered too.
    ASSERT_TRUE(Drop("shape11", Views + "PipeLock/CastTarget"));
    EXPECT_EQ(SoundCount("LVL1_insertshapeopen"), 1u);
    Wait(2.6f);
    EXPECT_TRUE(lock()->canSkip);
    EXPECT_TRUE(line()->castPlaced);
    game::Hints::UpdateHintsList();
    EXPECT_TRUE(game::Hints::canSkipPuzzle);
    EXPECT_TRUE(currentLevel()->SkipPuzzle());
    // A second skip, straight on the lock, must add nothing: the unlocking sound below is still
    // counted once.
    lock()->SkipPuzzle();
    Wait(0.5f);
    EXPECT_TRUE(lock()->isComplete);
    EXPECT_EQ(SoundCount("LVL1_puzzlunlockopen"), 1u);
    for (int b = 0; b < 2; ++b) EXPECT_TRUE(Get<game::BulbLockPuzzle>(Ring(b, "Bulb"))->isConnected);
}

TEST_F(Level1Test, APieceMovesToThePlaceAfterTheOneItLiesAtAroundItsRing) {
    LockOpened();
    auto* button = Get<game::ButtonLockPuzzle>(Ring(0, "Button0"));
    engine::GameObject* piece = Find(Ring(0, "PipeA0"));
    struct Case {
        const char* at;    // where the piece lies
        const char* next;  // where it goes
    };
    // The last case wraps round: from P3, the fourth place, the piece goes on to P0.
    for (const Case c : {Case{"P0", "P1"}, Case{"P1", "P2"}, Case{"P3", "P0"}}) {
        SCOPED_TRACE(c.at);
        // Local positions can be copied from place to piece because both are children of the same
        // ring.
        piece->transform().SetLocalPosition(Find(Ring(0, c.at))->transform().localPosition());
        EXPECT_EQ(game::LockPuzzleView::NextPlace(*button, *piece), Find(Ring(0, c.next)));
    }
    // Far from every place it counts as lying at the first.
    piece->transform().SetPosition(piece->transform().position() + glm::vec3(0, 5, 0));
    EXPECT_EQ(game::LockPuzzleView::NextPlace(*button, *piece), Find(Ring(0, "P1")));
}

TEST_F(Level1Test, ABulbLightsWithExactlyTwoOfItsOwnPieces) {
    LockOpened();
    auto* bulb = Get<game::BulbLockPuzzle>(Ring(0, "Bulb"));
    auto piece = [this](int ring, const char* name) {
        return engine::Ref<game::PipeLockPuzzle>(Get<game::PipeLockPuzzle>(Ring(ring, name)));
    };
    // A bulb knows its own pieces by correctPos, so changing it to 0 turns this piece of ring 1
    // into one of bulb 0's.
    Get<game::PipeLockPuzzle>(Ring(1, "PipeB1"))->correctPos = 0;  // a third piece of bulb 0
    struct Case {
        std::vector<engine::Ref<game::PipeLockPuzzle>> inside;
        bool lit;
    };
    // Two own pieces light the bulb, and a foreign PipeB0 beside them does no harm. PipeB1 makes
    // three of its own, which is one too many.
    const std::vector<Case> cases = {
        {{piece(0, "PipeA0")}, false},
        {{piece(0, "PipeA0"), piece(1, "PipeB0")}, false},
        {{piece(0, "PipeA0"), piece(0, "PipeA1")}, true},
        {{piece(0, "PipeA0"), piece(0, "PipeA1"), piece(1, "PipeB0")}, true},
        {{piece(0, "PipeA0"), piece(0, "PipeA1"), piece(1, "PipeB1")}, false},
        {{}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        // The list of pieces inside is written directly, so the rule is tested without moving
        // anything into the bulb.
        bulb->pipes = cases[i].inside;
        bulb->UpdateConnection();
        EXPECT_EQ(bulb->isConnected, cases[i].lit);
    }
}

TEST_F(Level1Test, TheButtonsSolveTheLockAndResetPutsThePiecesBack) {
    LockOpened();
    const glm::vec3 start = Find(Ring(0, "PipeA1"))->transform().localPosition();
    Tap(Ring(0, "Button0"));
    Wait(0.6f);
    EXPECT_EQ(SoundCount("LVL1_puzzlemove"), 1u);
    Tap(Ring(0, "Button0"));
    Wait(0.6f);
    EXPECT_TRUE(Get<game::BulbLockPuzzle>(Ring(0, "Bulb"))->isConnected);
    // One lit bulb is not enough: ring 1 still needs its own button.
    EXPECT_FALSE(lock()->isComplete);
    // Reset: every piece back, the lit bulb dark again.
    Tap(Views + "PipeLock/ResetButton");
    Wait(0.6f);
    EXPECT_NEAR(glm::distance(Find(Ring(0, "PipeA1"))->transform().localPosition(), start), 0.0f, 1e-4f);
    EXPECT_FALSE(Get<game::BulbLockPuzzle>(Ring(0, "Bulb"))->isConnected);
    // After the reset the solution starts afresh: two steps on ring 0, as before, then one step on
    // ring 1 with its second button.
    for (const char* b : {"Ring0/Button0", "Ring0/Button0", "Ring1/Button1"}) {
        Tap(Views + "PipeLock/PipesPuzzle/" + b);
        Wait(0.6f);
    }
    EXPECT_TRUE(lock()->isComplete);
    EXPECT_EQ(SoundCount("LVL1_puzzlunlockopen"), 1u);
    // This sets a lock solved by hand apart from a skipped one, as both end complete with the same
    // sound.
    EXPECT_FALSE(lock()->skipped);
}

TEST_F(Level1Test, ThePressLeverOpensItsCutSceneThroughTheDelayedFormAndRetargetsThePressSpot) {
    auto* box = Get<game::ConveyerLeverCoverView>(Views + "PressControlsMount/PressControls");
    EnterView(Spots + "PressControlsSpot");
    DragSlider(Views + "PressControlsMount/PressControls/EntireCover/CoverSlider", 0.8f);
    // The cover slides open, turns away (1 s to 2.75 s), the view re-frames a second later.
    Wait(4.0f);
    WaitForCamera();
    EXPECT_TRUE(box->coverOpen);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::PRESS_CONTROLS_COVER_OPEN), 1);
    DragRotator(Views + "PressControlsMount/PressControls/PressLever", -60.0f);
    Wait(0.3f);
    EXPECT_TRUE(line()->pressIsOn);
    EXPECT_TRUE(currentLevel()->isInCutScene);
    EXPECT_TRUE(currentLevel()->IsLocked());
    auto* cut = Get<game::View>(Views + "PressCutScene");
    // The cut-scene lasts 2 seconds and has no target view. The 3 second wait further down
    // therefore outlasts it, and the player is back in the room.
    EXPECT_FLOAT_EQ(cut->duration, 2.0f);
    EXPECT_FALSE(cut->targetView);
    EXPECT_TRUE(Get<game::View>(Views + "CastCollect")->isEnabled);
    EXPECT_FALSE(Get<game::View>(Views + "PressHead")->isEnabled);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::PRESS_STARTED), 1);
    Wait(3.0f);
    EXPECT_EQ(OpenViewId(), -1) << "the cut-scene returns to the room";
    EXPECT_FALSE(currentLevel()->isInCutScene);
}

}  // namespace

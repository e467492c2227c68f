// Level 2's machines in the live room: the energy cube puzzle's transport and its blocks, the
// oscilloscope's three parts, the coil check and its zaps, the blow locks, the shutters, the
// debris, the generator's handle and the door handle, each driven as the room drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AnalyticsManager.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "framework/Interactable.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level02/BlowLockView.h"
#include "levels/level02/ControlPanelLeft.h"
#include "levels/level02/DebrisView.h"
#include "levels/level02/DoorHandleView.h"
#include "levels/level02/EnergyCubeGeneratorView.h"
#include "levels/level02/EnergyCubePuzzle.h"
#include "levels/level02/FinalActivationCutScene.h"
#include "levels/level02/Level2.h"
#include "levels/level02/OsosciloscopePuzzle.h"
#include "levels/level02/PuzzleBlockLevel2.h"
#include "levels/level02/SideCoilView.h"
#include "tests/harness/LevelTest.h"

namespace {

using Event = game::ComponentEventType;

// Drives level 2's machines in the loaded room and checks how they pass work on to one another.
// The fixture loads the level and gives short access to the views by their scene path. Many tests
// skip the touch input: they set a control's progress or angle and hand the view the event that
// control would send. Delayed reactions are then let run with Wait, so the waits follow the rooms'
// timings and must change along with them. Sounds, analytics and flags show whether a reaction
// happened, and whether it happened once.
const std::string V = "/Content/Views/";

class Level2Machines : public harness::LevelTest {
protected:
    // The coil check test also calls this by hand to get a fresh room for each of its cases, so it
    // must be able to run again after TearDown.
    void SetUp() override {
        harness::LevelTest::SetUp();
        PlayLevel(2);
        ASSERT_NE(level(), nullptr);
    }
    game::Level2* level() const { return dynamic_cast<game::Level2*>(currentLevel()); }
    game::EnergyCubePuzzle* cube() const { return Get<game::EnergyCubePuzzle>(V + "EnergyCubePuzzle"); }
    // The cube tests work with the first block of the puzzle.
    game::PuzzleBlockLevel2* block() const { return cube()->blocks.front().Get(); }
    game::OsosciloscopePuzzle* scope() const { return Get<game::OsosciloscopePuzzle>(V + "Oscilloscope"); }
    game::FinalActivationCutScene* final() const {
        return Get<game::FinalActivationCutScene>(V + "FinalActivation");
    }
    game::SideCoilView* coil(int n) const {
        return Get<game::SideCoilView>(V + "SideCoil" + std::to_string(n));
    }
    game::BlowLockView* lock(int n) const {
        return Get<game::BlowLockView>(V + "BlowLock" + std::to_string(n));
    }
    game::DoorHandleView* door() const { return Get<game::DoorHandleView>(V + "DoorHandle"); }
    game::EnergyCubeGeneratorView* generator() const {
        return Get<game::EnergyCubeGeneratorView>(V + "Generator");
    }

    // The bricks off and the key taken: the debris spot now opens the puzzle.
    void ClearDebris() {
        EnterView("/Content/Room/Spots/DebrisSpot");
        // The bricks go in this order because at the start the first is the one that can be
        // tapped; the others wait their turn.
        for (const char* brick : {"Brick1", "Brick2", "Brick3"}) {
            Tap(V + "Debris/" + brick);
            Wait(0.3f);
        }
        Tap(V + "Debris/ControlPanelKey");
        Wait(2.5f);
        WaitForCamera();
    }
    // Puts the block on a cell at once, as the puzzle's own placing does.
    void PutBlock(int column, int row, int direction) {
        game::PuzzleBlockLevel2* b = block();
        // The cell the block leaves is freed first, or the grid would keep a block where none
        // stands.
        cube()->grid[b->tile.x][b->tile.y] = game::EnergyCubePuzzle::Free;
        // The direction is set before the placing, so the block arrives already turned.
        b->direction = direction;
        cube()->PutBlockOnTile(*b, column, row, true);
    }
};

TEST_F(Level2Machines, TheDebrisSpotOpensTheCubePuzzleOnceTheBricksAreOffAndAGemAmongThemIsNoBrick) {
    EnterView("/Content/Room/Spots/DebrisSpot");
    auto* debris = Get<game::DebrisView>(V + "Debris");
    ASSERT_NE(debris, nullptr);
    // Only the first brick can be tapped at the start.
    EXPECT_TRUE(Get<game::Touchable>(V + "Debris/Brick1")->isEnabled);
    EXPECT_FALSE(Get<game::Touchable>(V + "Debris/Brick2")->isEnabled);
    Tap(V + "Debris/Brick1");
    Wait(0.3f);
    Tap(V + "Debris/Brick2");
    Wait(0.3f);
    // Two bricks are counted here, and the same number is expected after the gem is taken.
    EXPECT_EQ(debris->bricksRemoved, 2);
    // The red gem lay under the second brick; taking it is not a brick thrown.
    Tap(V + "Debris/RedGem");
    Wait(0.3f);
    EXPECT_EQ(debris->bricksRemoved, 2);
    EXPECT_FALSE(AnalyticsSent(game::AnalyticsManager::BRICK_OBSTACLES_REMOVED));
    Tap(V + "Debris/Brick3");
    Wait(0.3f);
    EXPECT_EQ(debris->bricksRemoved, 3);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::BRICK_OBSTACLES_REMOVED));
    Tap(V + "Debris/ControlPanelKey");
    Wait(2.5f);
    // Taking the key leads straight on to the cube puzzle, and from then on the debris spot opens
    // that puzzle too.
    EXPECT_EQ(OpenViewId(), cube()->id);
    EXPECT_EQ(level()->debrisInteractable->reactionId, std::to_string(cube()->id));
    EXPECT_FALSE(debris->isEnabled);
    EXPECT_GE(SoundCount("LVL2_strangecube_workidle_lp"), 1u);
}

TEST_F(Level2Machines, TheTransporterCarriesTheBlocksOnItToTheOtherRowSwappedAndTurned) {
    ClearDebris();
    struct Case {
        glm::ivec3 start;  // column, row, direction (the transporter serves row 0)
        glm::ivec3 after;
    };
    // The transporter holds columns 2 and 3. A block at column 2, row 0, direction 0 ends at
    // column 3, row 1, direction 1. Blocks at columns 1 and 5 are not on it and stay as they are.
    const std::vector<Case> cases = {
        {{2, 0, 0}, {3, 1, 1}},
        {{3, 0, 1}, {2, 1, 0}},
        {{1, 0, 0}, {1, 0, 0}},
        {{5, 1, 0}, {5, 1, 0}},
    };
    for (const Case& c : cases) {
        // The block and the transporter stay where the last case left them, so the position and
        // the grid are put back before the block is placed again.
        cube()->transporterPosition = 0;
        cube()->grid = {};
        cube()->grid[2][1] = game::EnergyCubePuzzle::Closed;
        cube()->grid[3][1] = game::EnergyCubePuzzle::Closed;
        PutBlock(c.start.x, c.start.y, c.start.z);
        cube()->DoSwitch();
        // A second press during the switch does nothing.
        cube()->DoSwitch();
        // A second press that counted would have brought the position back to 0.
        EXPECT_EQ(cube()->transporterPosition, 1);
        Wait(2.0f);
        EXPECT_TRUE(cube()->canSwitch);
        EXPECT_EQ(block()->tile, glm::ivec2(c.after.x, c.after.y)) << c.start.x << "," << c.start.y;
        EXPECT_EQ(block()->direction, c.after.z) << c.start.x << "," << c.start.y;
        // The closed cells change sides with the transporter: it now serves row 1, so the middle
        // of row 0 is shut.
        EXPECT_EQ(cube()->grid[2][0], game::EnergyCubePuzzle::Closed);
        EXPECT_NE(cube()->grid[2][1], game::EnergyCubePuzzle::Closed);
    }
}

TEST_F(Level2Machines, ATransportOntoTheAcceptedStateSolvesThePuzzleAndTheCubeRises) {
    ClearDebris();
    // Column 3, row 1, direction 1 is what a switch makes of a block at column 2, row 0, direction
    // 0, so a single switch solves the puzzle.
    block()->correctPosition = {{3.0f, 1.0f, 1.0f}};
    PutBlock(2, 0, 0);
    cube()->DoSwitch();
    Wait(2.0f);
    Wait(1.5f);
    EXPECT_TRUE(cube()->isComplete);
    EXPECT_FALSE(cube()->button->isEnabled);
    Wait(1.0f);
    EXPECT_TRUE(cube()->cubePickup->isEnabled);
    EXPECT_GT(cube()->cubePickup->transform().localPosition().y, 0.3f);
    // The button does nothing after the solve.
    const int row = cube()->transporterPosition;
    cube()->DoSwitch();
    EXPECT_EQ(cube()->transporterPosition, row);
}

TEST_F(Level2Machines, ABlockTakesNoPressWhileItsPuzzleIsClosed) {
    ClearDebris();
    Back();
    ASSERT_FALSE(cube()->isOpened);
    // The press goes straight to the block's handler, so it is the block itself that has to refuse
    // it while the puzzle is closed.
    block()->OnPointerDown(engine::PointerEvent{});
    EXPECT_FALSE(block()->dragging);
    // With the debris cleared, the same spot now opens the cube puzzle.
    EnterView("/Content/Room/Spots/DebrisSpot");
    ASSERT_TRUE(cube()->isOpened);
    block()->OnPointerDown(engine::PointerEvent{});
    EXPECT_TRUE(block()->dragging);
    // The release ends the drag, so the block is not left held when the test finishes.
    block()->OnPointerUp(engine::PointerEvent{});
}

TEST_F(Level2Machines, TheOscilloscopeSwitchesOnOnlyWithAllThreePartsAndOnlyOnce) {
    game::OsosciloscopePuzzle* s = scope();
    // The bits of the number stand for the parts: 1 the plug, 2 the cube, 4 the oscilloscope. For
    // 5 the cube is missing. Stopping at 6 leaves out 7, the one case with all three.
    for (int parts = 0; parts < 7; ++parts) {
        s->plugConnected = parts & 1;
        s->cubePlaced = parts & 2;
        s->ososciloscopePlaced = parts & 4;
        s->TurnOn();
        EXPECT_FALSE(s->canSkip) << parts;
        EXPECT_FALSE(s->turnedOn) << parts;
    }
    s->plugConnected = s->cubePlaced = s->ososciloscopePlaced = true;
    s->TurnOn();
    // The generator's call and the level's right after it open the puzzle once.
    s->TurnOn();
    Wait(2.0f);
    EXPECT_TRUE(s->canSkip);
    EXPECT_EQ(OpenViewId(), s->id);
    EXPECT_EQ(SoundCount("LVL2_insertosciloscope"), 1u);
}

TEST_F(Level2Machines, TheKnobsMoveTheCameraFromTheirOwnAnglesAndAreIgnoredOnceSolved) {
    game::OsosciloscopePuzzle* s = scope();
    game::Rotator* left = s->rotLeft.Get();
    game::Rotator* right = s->rotRight.Get();
    // A knob authored at an angle: the first step counts from there.
    left->currentAngle = left->targetAngle = 40.0f;
    right->currentAngle = right->targetAngle = -30.0f;
    // Init takes the knobs' present angles as the starting point, so it has to run after they are
    // set.
    s->Init();
    engine::GameObject* cam = s->cubeCamera.Get();
    cam->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // An update with an unchanged angle is a step of zero, so the camera must not jump by the
    // authored 40 or -30 degrees.
    s->ReceiveComponentEvent(left, Event::Update, {});
    s->ReceiveComponentEvent(right, Event::Update, {});
    EXPECT_FLOAT_EQ(cam->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(cam->transform().localPosition().y, 0.0f);
    // From -30 to 70 is 100 degrees, which at a hundredth per degree moves x to 1.0. The left
    // knob's 50 degrees, from 40 to 90, move y to 0.5.
    right->currentAngle = 70.0f;
    s->ReceiveComponentEvent(right, Event::Update, {});
    left->currentAngle = 90.0f;
    s->ReceiveComponentEvent(left, Event::Update, {});
    EXPECT_NEAR(cam->transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(cam->transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_TRUE(s->isComplete);
    Wait(0.5f);
    // Were the knob still followed, this turn of 210 degrees would drive y up to its limit of 1.1.
    left->currentAngle = 300.0f;
    s->ReceiveComponentEvent(left, Event::Update, {});
    EXPECT_NEAR(cam->transform().localPosition().y, 0.5f, 1e-4f);
    EXPECT_EQ(SoundCount("LVL2_puzzleelectricityon"), 1u);
}

TEST_F(Level2Machines, TheCoilCheckZapsTheExtendedRodsInOrder) {
    struct Case {
        bool rod1, rod2;
        bool zapped1, zapped2;
        bool chainKept;  // the first zap cut-scene still leads to the transition
    };
    // With both rods out, coil 1 is zapped first, coil 2 has not been reached yet and the chain to
    // the next cut-scene is kept. With a single rod just that coil is zapped and the chain is cut.
    // With none, nothing is touched.
    const std::vector<Case> cases = {
        {true, true, true, false, true},
        {true, false, true, false, false},
        {false, true, false, true, false},
        {false, false, false, false, true},
    };
    for (const Case& c : cases) {
        // Extended rods and zapped coils would carry over to the next case, so each case gets its
        // own room.
        SetUp();
        if (c.rod1) coil(1)->OnRodExtended();
        if (c.rod2) coil(2)->OnRodExtended();
        final()->StartCutScene();
        Wait(final()->initialDelay + 8.2f);
        EXPECT_EQ(coil(1)->coilZapped, c.zapped1) << c.rod1 << c.rod2;
        EXPECT_EQ(coil(2)->coilZapped, c.zapped2) << c.rod1 << c.rod2;
        EXPECT_EQ(final()->sideCoilZapCutScene1->targetView.Get() != nullptr, c.chainKept)
            << c.rod1 << c.rod2;
        TearDown();
    }
    // The test framework calls TearDown once more after the body, so a room is set up again for it
    // to take down.
    SetUp();
}

TEST_F(Level2Machines, ARodExtendedJustBeforeACoilCheckIsZappedOnceAndItsLockPreparedOnce) {
    final()->StartCutScene();
    // The rod comes out at 7.5 seconds after the delay, so its own zap is due at 9.5. The coil
    // check falls between: at 8.5 it has passed and the coil must still be unzapped.
    Wait(final()->initialDelay + 7.5f);
    // Its own zap comes 2 s later; the check in between must leave it to that.
    coil(2)->OnRodExtended();
    EXPECT_TRUE(coil(2)->zapPending);
    Wait(1.0f);
    EXPECT_FALSE(coil(2)->coilZapped);
    Wait(12.0f);
    EXPECT_TRUE(coil(2)->coilZapped);
    EXPECT_EQ(SoundCount("LVL2_arc+shot"), 1u);
    // One light-up of the lock's four lights.
    EXPECT_EQ(SoundCount("UIShortElectronic5"), lock(2)->lights.size());
    // The index has run past the last part, so all of them have been blown off.
    EXPECT_EQ(lock(2)->partToBlow, static_cast<int>(lock(2)->componentsToBlow.size()));
    // A second strike changes nothing.
    coil(2)->ZapCoil();
    lock(2)->PrepareToBlow();
    Wait(6.0f);
    EXPECT_EQ(SoundCount("LVL2_arc+shot"), 1u);
    EXPECT_EQ(SoundCount("UIShortElectronic5"), lock(2)->lights.size());
}

TEST_F(Level2Machines, TheFinalCutSceneHasEndedWhenTheFirstZapCutSceneOpens) {
    coil(1)->OnRodExtended();
    // The generator is marked as started and its action called, so the cut-scene opens by the
    // generator's own route and not by a direct StartCutScene.
    generator()->generatorStarted = true;
    generator()->OnAction();
    Wait(1.5f);
    EXPECT_EQ(OpenViewId(), final()->id);
    Wait(final()->initialDelay + 8.0f + 1.0f);
    EXPECT_EQ(OpenViewId(), coil(1)->zapCutScene->id);
}

TEST_F(Level2Machines, ALatchFreesOnlyAfterItsLockBlewAndDropsTheRodOnce) {
    game::BlowLockView* l = lock(1);
    // The lock's view is enabled by hand, as nothing earlier in this test leads to it.
    level()->EnableView(l->id, true);
    game::Slider* latch = l->blocker.Get();
    EXPECT_FALSE(latch->isEnabled);
    l->PrepareToBlow();
    // At 3.7 seconds the lock has blown but the latch is still held; by 5.3 it is free.
    Wait(3.7f);
    EXPECT_TRUE(l->blown);
    EXPECT_FALSE(latch->isEnabled);
    Wait(1.6f);
    EXPECT_TRUE(latch->isEnabled);
    // The list keeps its entries, but the parts themselves are gone and their references read as
    // null.
    for (const auto& part : l->componentsToBlow) EXPECT_EQ(part.Get(), nullptr);
    // Half-way does not free the latch, while 0.7 does. The event is sent twice at 0.7 to show
    // that the rod is counted once.
    latch->currentProgress = 0.5f;
    l->ReceiveComponentEvent(latch, Event::Update, {});
    EXPECT_FALSE(l->blockerRemoved);
    latch->currentProgress = 0.7f;
    l->ReceiveComponentEvent(latch, Event::Update, {});
    l->ReceiveComponentEvent(latch, Event::Update, {});
    EXPECT_TRUE(l->blockerRemoved);
    Wait(1.5f);
    EXPECT_EQ(AnalyticsCount(game::AnalyticsManager::DOOR_BLOCKER_LEFT_REMOVED), 1);
    EXPECT_EQ(level()->metalRodsRemoved, 1);
    EXPECT_FALSE(door()->doorUnlocked);
}

TEST_F(Level2Machines, TheDoorHandleSpringsBackUntilBothRodsAreDown) {
    game::Slider* handle = door()->handleSlider.Get();
    // The handle is enabled when the cable pickup reports that it has finished.
    door()->ReceiveComponentEvent(door()->cablePickup.Get(), Event::Finish, {});
    ASSERT_TRUE(handle->isEnabled);
    for (int rods = 0; rods < 2; ++rods) {
        level()->metalRodsRemoved = rods;
        // A pull of 0.9 is further than the 0.8 that opens the door below, so it is the rods and
        // not the pull that hold it shut.
        handle->currentProgress = 0.9f;
        door()->ReceiveComponentEvent(handle, Event::Update, {});
        door()->ReceiveComponentEvent(handle, Event::Stop, {});
        EXPECT_FALSE(door()->doorOpen) << rods;
        EXPECT_EQ(handle->progress, 0.0f) << rods;
    }
    // One sound for each of the two failed pulls.
    EXPECT_EQ(SoundCount("LVL3_inserttool"), 2u);
    // The locks' events are handed to the level directly, which stands in for blowing both locks
    // and drawing their latches.
    level()->HandleViewEvent(game::EventManager::ViewEventType::Action, lock(1), {});
    level()->HandleViewEvent(game::EventManager::ViewEventType::Action, lock(2), {});
    EXPECT_TRUE(door()->doorUnlocked);
    handle->currentProgress = 0.8f;
    door()->ReceiveComponentEvent(handle, Event::Update, {});
    EXPECT_TRUE(door()->doorOpen);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::MAIN_DOOR06_HANDLE_PULLED));
    // The door cannot be tapped open before it has popped.
    EXPECT_FALSE(door()->doorTap->isEnabled);
    Wait(1.6f);
    EXPECT_TRUE(door()->doorTap->isEnabled);
}

TEST_F(Level2Machines, TheGeneratorHandleOnlyMovesThePlugUntilThereIsPower) {
    game::EnergyCubeGeneratorView* g = generator();
    game::Slider* handle = g->handleSlider.Get();
    EXPECT_FALSE(handle->hintEnabled);
    // Even a full pull without power moves the plug down by its whole distance and starts nothing.
    handle->currentProgress = 1.0f;
    g->ReceiveComponentEvent(handle, Event::Update, {});
    g->ReceiveComponentEvent(handle, Event::Stop, {});
    EXPECT_FALSE(g->generatorStarted);
    EXPECT_NEAR(g->connectorPlug->transform().localPosition().y, g->plugStartY - g->plugMoveDistance, 1e-4f);
    EXPECT_EQ(SoundCount("LVL2_levermove2"), 1u);
    // The hint comes on at once, but the power follows later, so the handle is not pulled again
    // until the wait is over.
    g->ActivateLightning();
    EXPECT_TRUE(handle->hintEnabled);
    Wait(3.6f);
    EXPECT_TRUE(g->hasPower);
    // With power, 0.65 of the way is enough, where the full pull before was not.
    handle->currentProgress = 0.65f;
    g->ReceiveComponentEvent(handle, Event::Update, {});
    EXPECT_TRUE(g->generatorStarted);
    EXPECT_TRUE(AnalyticsSent(game::AnalyticsManager::GENERATOR_ACTIVATED));
}

TEST_F(Level2Machines, AShutterWithMoreSlatsThanRatiosRollsOnlyThoseItHasRatiosFor) {
    auto* left = Get<game::ControlPanelLeft>(V + "ControlPanelLeft");
    // The cabinet serves as a spare object to act as a surplus slat; its angles are kept to show
    // that the roller leaves it alone.
    engine::GameObject* extra = Find(V + "ControlPanelMain/Cabinet");
    const glm::vec3 before = extra->transform().localEulerAngles();
    left->doorPieces.emplace_back(extra);
    // Init runs again to take in the longer list, and the slat count still stops at the five that
    // have ratios.
    left->Init();
    EXPECT_EQ(left->SlatCount(), 5u);
    left->PopDoors();
    game::DragRotator* roller = left->doorsRot.Get();
    roller->currentAngle = 50.0f;
    left->ReceiveComponentEvent(roller, Event::Update, {});
    EXPECT_EQ(extra->transform().localEulerAngles(), before);
    // The last slat (ratio 0) never moves.
    EXPECT_NEAR(left->SlatAngle(4, 50.0f), left->startAngles[4], 1e-4f);
}

}  // namespace

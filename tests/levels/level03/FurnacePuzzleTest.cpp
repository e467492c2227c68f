// The furnace lock of level 3, in the live room: the hub's outlet mapping, the choice of the
// blocker that lowers or rises, the tiles' limits, the tile slider's own rules (limits, tap
// nudge, snap), the hub refused during a tile drag and just after it, the solution, the skip,
// and the pin that opens the furnace.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/AnalyticsManager.h"
#include "engine/scene/GameObject.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "levels/level03/FurnaceOpenView.h"
#include "levels/level03/FurnacePuzzle.h"
#include "levels/level03/FurnacePuzzleBlocker.h"
#include "levels/level03/FurnacePuzzleTile.h"
#include "levels/level03/Level3.h"
#include "levels/level03/SliderFurnaceTile.h"
#include "tests/levels/level03/Level3TestSupport.h"

namespace level3test {
namespace {

using game::FurnacePuzzle;
using game::FurnacePuzzleBlocker;
using game::FurnacePuzzleTile;
using game::SliderFurnaceTile;

class FurnacePuzzleTest : public Level3Test {
protected:
    void SetUp() override {
        Level3Test::SetUp();
        PlayLevel3();
        if (HasFatalFailure()) return;
        EnterSpot("FurnaceSpot");
        ASSERT_EQ(OpenViewId(), puzzle()->id);
    }
    FurnacePuzzle* puzzle() const { return Get<FurnacePuzzle>(path::Puzzle); }
    game::Rotator* hub() const { return Get<game::Rotator>(path::Hub); }
    FurnacePuzzleTile* tile(const std::string& p) const { return Get<FurnacePuzzleTile>(p); }
    SliderFurnaceTile* slider(const std::string& p) const { return Get<SliderFurnaceTile>(p); }
    FurnacePuzzleBlocker* blocker(int k) const { return Get<FurnacePuzzleBlocker>(path::Blocker(k)); }
    std::vector<bool> Lowered() const {
        return {blocker(0)->isLowered, blocker(1)->isLowered, blocker(2)->isLowered};
    }

    // Turns the hub by `degrees` from where it is and waits until it has come to rest.
    void TurnHub(float degrees) {
        TurnRotator(path::Hub, hub()->targetAngle + degrees);
        ASSERT_TRUE(WaitUntil([this] { return hub()->currentAngle == hub()->targetAngle; }, 3.0f));
        Wait(0.3f);
    }
    // Slides a tile as far as it goes and lets it settle.
    void SlideToEnd(const std::string& p) {
        DragSlider(p, 1.0f);
        Wait(0.5f);
    }
    // The notes' solution, stopping before the last tile when `last` is false.
    void Solve(bool last = true) {
        TurnHub(-120.0f);
        SlideToEnd(path::TileC);
        TurnHub(120.0f);
        SlideToEnd(path::TileB);
        TurnHub(120.0f);
        if (last) SlideToEnd(path::TileA);
    }
};

struct HubCase {
    int snap;
    float target;
    int outlet;
};

TEST(FurnaceHub, TheHubsSnapAndTurnNameTheOutletItFaces) {
    const std::vector<HubCase> cases = {{0, 0.0f, 0},   {1, -120.0f, 1}, {2, -240.0f, 2}, {3, -360.0f, 0},
                                        {1, 120.0f, 2}, {2, 240.0f, 1},  {3, 360.0f, 0}};
    for (const HubCase& c : cases)
        EXPECT_EQ(FurnacePuzzle::OutletOfHub(c.snap, c.target), c.outlet)
            << "snap " << c.snap << " at " << c.target;
}

TEST_F(FurnacePuzzleTest, AtTheStartOnlyTheMiddleOutletIsOpenAndTheFacedOneHoldsTheTilesBack) {
    EXPECT_EQ(Lowered(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(blocker(1)->isInitialBlocker);
    EXPECT_EQ(puzzle()->rotPosition, 0);
    // Tile C leads; outlet 0 is closed, so it stops short of it.
    EXPECT_NEAR(slider(path::TileC)->maxProgress, FurnacePuzzleTile::ClosedOutletLimit, 1e-4f);
    SlideToEnd(path::TileC);
    EXPECT_EQ(slider(path::TileC)->snapPosition, 2);
    EXPECT_EQ(Lowered(), (std::vector<bool>{false, true, false}));
}

struct BlockerCase {
    const char* what;
    std::vector<bool> lowered;  // before, blockers 0..2 (blocker 1 is the initial one)
    std::vector<bool> hasTile;
    bool lower;
    std::vector<bool> after;
};

TEST_F(FurnacePuzzleTest, TheBlockerThatMovesIsTheFirstRaisedOrTheFirstLoweredEmptyOne) {
    const std::vector<BlockerCase> cases = {
        {"a first tile lowers blocker 0",
         {false, true, false},
         {false, true, false},
         true,
         {true, true, false}},
        {"a second lowers blocker 2", {true, true, false}, {true, true, false}, true, {true, true, true}},
        {"with all down nothing more lowers",
         {true, true, true},
         {true, true, true},
         true,
         {true, true, true}},
        {"taking one off raises blocker 0 first",
         {true, true, true},
         {false, true, false},
         false,
         {false, true, true}},
        {"then blocker 2", {false, true, true}, {false, true, false}, false, {false, true, false}},
        {"a blocker holding a tile is passed over",
         {true, true, true},
         {true, false, false},
         false,
         {true, true, false}},
        {"nothing rises while two outlets hold tiles",
         {true, true, true},
         {true, true, false},
         false,
         {true, true, true}},
        {"the initial blocker never rises",
         {false, true, false},
         {false, false, false},
         false,
         {false, true, false}},
    };
    for (const BlockerCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (int k = 0; k < 3; ++k) {
            blocker(k)->isLowered = c.lowered[static_cast<size_t>(k)];
            blocker(k)->hasTile = c.hasTile[static_cast<size_t>(k)];
        }
        puzzle()->LowerBlock(c.lower);
        EXPECT_EQ(Lowered(), c.after);
    }
}

struct LimitCase {
    const char* what;
    std::vector<int> snaps;    // tiles A, B, C
    std::vector<bool> riding;  // on the hub (else parked on an outlet)
    bool facedOutletOpen;
    std::vector<float> minOf;  // per tile
    std::vector<float> maxOf;
};

TEST_F(FurnacePuzzleTest, ATileStaysOneSnapPlaceClearOfEveryRidingTileAndShortOfAClosedOutlet) {
    const float third = 0.3333f, twoThirds = 0.6667f;
    const std::vector<LimitCase> cases = {
        {"the start: packed behind one another, the outlet closed",
         {0, 1, 2},
         {true, true, true},
         false,
         {0.0f, third, twoThirds},
         {0.0f, third, twoThirds}},
        {"the same with the outlet open",
         {0, 1, 2},
         {true, true, true},
         true,
         {0.0f, third, twoThirds},
         {0.0f, third, 1.0f}},
        {"a parked tile bounds nobody",
         {0, 1, 3},
         {true, true, false},
         true,
         {0.0f, third, 0.0f},
         {0.0f, 1.0f, 1.0f}},
        {"alone on the hub it has the whole track",
         {0, 3, 3},
         {true, false, false},
         true,
         {0.0f, 0.0f, 0.0f},
         {1.0f, 1.0f, 1.0f}},
        {"alone before a closed outlet",
         {0, 3, 3},
         {true, false, false},
         false,
         {0.0f, 0.0f, 0.0f},
         {twoThirds, twoThirds, twoThirds}},
        {"a riding tile on the outlet bounds the one behind it to the place before",
         {0, 1, 3},
         {true, true, true},
         true,
         {0.0f, third, twoThirds},
         {0.0f, twoThirds, 1.0f}},
    };
    const std::vector<std::string> paths = {path::TileA, path::TileB, path::TileC};
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.what);
        puzzle()->rotPosition = 0;
        blocker(0)->isLowered = c.facedOutletOpen;
        for (size_t i = 0; i < 3; ++i) {
            slider(paths[i])->snapPosition = c.snaps[i];
            slider(paths[i])->doUpdate = c.riding[i];
        }
        for (size_t i = 0; i < 3; ++i) {
            tile(paths[i])->UpdateLimits();
            if (!c.riding[i]) continue;  // a parked tile's range is not used
            EXPECT_NEAR(slider(paths[i])->minProgress, c.minOf[i], 1e-3f) << paths[i];
            EXPECT_NEAR(slider(paths[i])->maxProgress, c.maxOf[i], 1e-3f) << paths[i];
        }
    }
}

TEST_F(FurnacePuzzleTest, TheHubIsRefusedDuringATileDragAndForAMomentAfterIt) {
    ASSERT_TRUE(hub()->isEnabled);
    ASSERT_TRUE(h->Press(path::TileC));
    h->Frames(1);
    EXPECT_FALSE(hub()->isEnabled);
    h->Release();
    h->Frames(1);
    Wait(0.1f);
    EXPECT_FALSE(hub()->isEnabled) << "0.1 s after the release";
    Wait(0.1f);
    EXPECT_TRUE(hub()->isEnabled) << "0.2 s after the release";
}

TEST_F(FurnacePuzzleTest, TheTileSliderHoldsAtItsLimitsNudgesOnATapAndRefusesAPressMeanwhile) {
    SliderFurnaceTile* a = slider(path::TileA);
    // Tiles B and C ride ahead of A, so A may not leave its place: a drag keeps it there.
    DragSlider(path::TileA, 1.0f);
    Wait(0.4f);
    EXPECT_EQ(a->snapPosition, 0);
    EXPECT_LE(a->progress, a->maxProgress + 1e-4f);

    // Tile C leads. A smaller limit set while it rests moves nothing; the next drag ends there.
    SliderFurnaceTile* c = slider(path::TileC);
    c->LimitProgress(0.6667f, 0.8f);
    const glm::vec3 before = c->transform().localPosition();
    Wait(0.3f);
    EXPECT_NEAR(glm::length(c->transform().localPosition() - before), 0.0f, 1e-4f);
    DragSlider(path::TileC, 1.0f, 0.5f);
    EXPECT_LE(c->progress, 0.8f + 1e-4f);
    Wait(0.4f);
    EXPECT_EQ(c->snapPosition, 2) << "held at 0.8, it snaps back to the nearer place";
    // Dragged behind the start, it holds at the lower end of its range (one place before B's).
    DragSlider(path::TileC, 0.0f, 0.5f);
    Wait(0.6f);
    EXPECT_EQ(c->snapPosition, 2);

    // A tap nudges it and brings it back to the same place; a press meanwhile is refused.
    ASSERT_TRUE(h->Tap(path::TileC));
    h->Frames(2);
    EXPECT_TRUE(c->reacting);
    ASSERT_TRUE(h->Press(path::TileC));
    h->Frames(1);
    EXPECT_FALSE(c->IsDragging());
    h->Release();
    Wait(0.6f);
    EXPECT_FALSE(c->reacting);
    EXPECT_EQ(c->snapPosition, 2);
    EXPECT_NEAR(c->progress, c->snapPositions[2], 1e-4f);
}

TEST_F(FurnacePuzzleTest, TheNotesSolutionLowersBlockerZeroThenTwoAndSolvesWithTheLastTile) {
    FurnacePuzzleTile* c = tile(path::TileC);
    TurnHub(-120.0f);
    EXPECT_EQ(puzzle()->rotPosition, 1);
    SlideToEnd(path::TileC);
    EXPECT_EQ(slider(path::TileC)->snapPosition, 3);
    EXPECT_EQ(Lowered(), (std::vector<bool>{true, true, false}));
    EXPECT_GE(SoundCount("LVL3_puzzlesymbolmove"), 1u);

    TurnHub(120.0f);
    EXPECT_EQ(puzzle()->rotPosition, 0);
    // Tile C stayed on its outlet, parked, while the hub turned away.
    EXPECT_FALSE(c->Rides());
    EXPECT_EQ(c->outSidePostion, 1);
    EXPECT_EQ(c->gameObject().parent(), Find(path::Puzzle + "/TilesHolder"));
    SlideToEnd(path::TileB);
    EXPECT_EQ(Lowered(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(puzzle()->isComplete);

    TurnHub(120.0f);
    EXPECT_EQ(puzzle()->rotPosition, 2);
    SlideToEnd(path::TileA);
    EXPECT_TRUE(puzzle()->isComplete);
    EXPECT_EQ(SoundCount("LVL3_puzzleunlock"), 1u);
    EXPECT_FALSE(hub()->isEnabled);
    EXPECT_TRUE(currentLevel()->IsLocked());

    // The pin slides out, the lock closes for good, and the furnace spot leads to the open furnace.
    Wait(4.0f);
    EXPECT_NEAR(Find(path::MetalPin)->transform().localPosition().x, FurnacePuzzle::PinOutX, 1e-3f);
    EXPECT_FALSE(currentLevel()->IsLocked());
    EXPECT_FALSE(puzzle()->isEnabled);
    const auto* furnace = Get<game::FurnaceOpenView>(path::FurnaceOpen);
    EXPECT_EQ(Get<game::Interactable>(path::Spot("FurnaceSpot"))->reactionId, std::to_string(furnace->id));
    Wait(1.0f);
    EXPECT_EQ(OpenViewId(), furnace->id);
}

TEST_F(FurnacePuzzleTest, TheLastTileOffItsOwnOutletKeepsItUnsolvedAndTheSolvedTilesStillGlideHome) {
    Solve(false);
    // The hub faces outlet 2 with only tile A riding: one place short of its outlet, nothing is
    // solved.
    DragSlider(path::TileA, 0.7f);
    Wait(0.5f);
    EXPECT_EQ(slider(path::TileA)->snapPosition, 2);
    EXPECT_FALSE(puzzle()->isComplete);

    SlideToEnd(path::TileA);
    ASSERT_TRUE(puzzle()->isComplete);
    // Switched off with one argument, the sliders keep gliding to where they were heading.
    SliderFurnaceTile* a = slider(path::TileA);
    EXPECT_FALSE(a->isEnabled);
    EXPECT_TRUE(a->doUpdate);
    Wait(0.5f);
    EXPECT_NEAR(a->currentProgress, 1.0f, 1e-2f);
}

TEST_F(FurnacePuzzleTest, ATileTappedOnItsOutletLowersOneMoreBlocker) {
    TurnHub(-120.0f);
    SlideToEnd(path::TileC);
    ASSERT_EQ(Lowered(), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(h->Tap(path::TileC));
    Wait(0.6f);
    EXPECT_EQ(slider(path::TileC)->snapPosition, 3);
    EXPECT_EQ(Lowered(), (std::vector<bool>{true, true, true}));
}

TEST_F(FurnacePuzzleTest, TheSkipLowersEveryBlockerPutsTheTilesOnTheirPlacesAndRunsThePin) {
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(puzzle()->isComplete);
    EXPECT_TRUE(puzzle()->skipped);
    EXPECT_EQ(Lowered(), (std::vector<bool>{true, true, true}));
    for (const std::string name : {"TileA", "TileB", "TileC"}) {
        const engine::GameObject* t = Find(path::Puzzle + "/TilesHolder/" + name);
        ASSERT_NE(t, nullptr) << name << " is under the tiles' holder";
        const engine::GameObject* place = Find(path::Puzzle + "/TilesHolder/Skip" + name);
        ASSERT_NE(place, nullptr);
        EXPECT_NEAR(glm::length(t->transform().localPosition() - place->transform().localPosition()), 0.0f,
                    1e-4f);
    }
    EXPECT_TRUE(AnalyticsSent("PuzzleSkipped_FurnacePuzzle"));
    Wait(4.0f);
    EXPECT_NEAR(Find(path::MetalPin)->transform().localPosition().x, FurnacePuzzle::PinOutX, 1e-3f);
    EXPECT_FALSE(puzzle()->isEnabled);
}

TEST_F(FurnacePuzzleTest, ASkipWithFewerPlacesThanTilesPlacesWhatItCanAndSaysSo) {
    puzzle()->tilesSkipPositions.pop_back();
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(puzzle()->isComplete);
    EXPECT_TRUE(LogHas("tilesSkipPositions holds 2 places for 3 tiles"));
    EXPECT_NE(Find(path::Puzzle + "/TilesHolder/TileA"), nullptr);
    EXPECT_NE(Find(path::Puzzle + "/TilesHolder/TileB"), nullptr);
    // The third tile stays where it was, on the hub.
    EXPECT_NE(Find(path::TileC), nullptr);
}

}  // namespace
}  // namespace level3test

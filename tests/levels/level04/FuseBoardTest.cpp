// The reactor's fuse board in the live level: how far a block may slide, when a drag picks its
// axis, where a released block lands, what the blocks take off the supply, the skip, and the
// authoring constraints the board's scene data must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <set>
#include <utility>
#include <vector>

#include "engine/scene/PointerEvent.h"
#include "levels/level04/ElectricBlock.h"
#include "levels/level04/FusesPuzzleView.h"
#include "tests/levels/level04/Level4TestSupport.h"

namespace level4test {
namespace {

using game::ElectricBlock;
using game::FusesPuzzleView;

class FuseBoard : public Level4Test {
protected:
    FusesPuzzleView* board() const { return View<FusesPuzzleView>(path::FuseBoard); }
    ElectricBlock* Block(int i) const { return board()->blocks[static_cast<size_t>(i)].Get(); }
    // The reach of a picked-up block in cells: toward smaller x, larger x, smaller y, larger y.
    std::array<int, 4> Reach(ElectricBlock& block) {
        board()->PickUpBlock(block);
        const glm::vec3 p = board()->GetTilePosition(block.tile.x, block.tile.y);
        const glm::vec2 size = board()->gridSize;
        auto cells = [](float d, float s) { return static_cast<int>(std::lround(std::fabs(d / s))); };
        return {cells(block.limits[0] - p.x, size.x), cells(block.limits[2] - p.x, size.x),
                cells(block.limits[1] - p.y, size.y), cells(block.limits[3] - p.y, size.y)};
    }
    // Puts every block that the layout moves on its tile there, as the board does at the start.
    void Lay(const std::vector<glm::ivec2>& layout) {
        for (size_t i = 0; i < layout.size(); ++i)
            if (ElectricBlock* b = Block(static_cast<int>(i)); b && layout[i].x >= 0)
                board()->PutBlockOnTile(*b, layout[i].x, layout[i].y, true);
    }
    // The cells every block covers in a layout, by block.
    std::vector<std::vector<glm::ivec2>> CellsIn(const std::vector<glm::ivec2>& layout) {
        Lay(layout);
        std::vector<std::vector<glm::ivec2>> out;
        for (size_t i = 0; i < board()->blocks.size(); ++i)
            out.push_back(board()->CellsOf(*Block(static_cast<int>(i))));
        return out;
    }
};

TEST_F(FuseBoard, ABlockReachesOnlyAsFarAsItsMostBlockedCell) {
    struct Case {
        int block;
        glm::ivec2 tile;
        std::array<int, 4> reach;  // smaller x, larger x, smaller y, larger y
    };
    // On an empty board with only the 2 x 2 obstacle at columns 0-1, rows 4-5.
    const Case cases[] = {
        {0, {3, 3}, {3, 2, 3, 6}},   // one cell in the open
        {2, {0, 3}, {0, 3, 3, 0}},   // a bar along x over the obstacle: its first cell stops it
        {2, {2, 4}, {0, 1, 4, 5}},   // beside the obstacle: nothing toward it
        {10, {3, 6}, {3, 1, 6, 2}},  // an L: each direction is held by a different cell
    };
    for (const Case& c : cases) {
        board()->grid = {};
        for (glm::ivec2 o : {glm::ivec2(0, 4), glm::ivec2(0, 5), glm::ivec2(1, 4), glm::ivec2(1, 5)})
            board()->grid[o.x][o.y] = 1;
        ElectricBlock& b = *Block(c.block);
        b.SetOnTile(c.tile, board()->GetTilePosition(c.tile.x, c.tile.y), true);
        EXPECT_EQ(Reach(b), c.reach) << "block " << c.block << " at (" << c.tile.x << ", " << c.tile.y << ")";
    }
}

TEST_F(FuseBoard, AtTheStartBlockTwoSlidesOneColumnAndOnlyAlongX) {
    ElectricBlock& b = *Block(2);
    EXPECT_EQ(Reach(b), (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(b.direction, 0) << "only x can move, so the axis is fixed at the press";
    board()->SnapBlock(b);
}

TEST_F(FuseBoard, ADragPicksItsAxisOnlyOnceItHasGoneATenthOnOneAxis) {
    struct Case {
        glm::vec2 move;
        int direction;
    };
    const Case cases[] = {
        {{0.09f, 0.0f}, -1}, {{0.0f, -0.099f}, -1}, {{0.1f, 0.0f}, 0},  {{-0.1f, 0.05f}, 0},
        {{0.02f, 0.1f}, 1},  {{0.12f, 0.12f}, 1},   {{0.3f, -0.2f}, 0}, {{0.09f, 0.09f}, -1},
    };
    const glm::vec3 at(0.0f, 0.0f, ElectricBlock::BlockZ);
    for (const Case& c : cases)
        EXPECT_EQ(ElectricBlock::NextDirection(-1, at + glm::vec3(c.move, 0.0f), at), c.direction)
            << c.move.x << ", " << c.move.y;
    EXPECT_EQ(ElectricBlock::NextDirection(1, at + glm::vec3(0.5f, 0.0f, 0.0f), at), 1)
        << "a chosen axis stays";
}

TEST_F(FuseBoard, AReleasedBlockLandsOnTheNearestCellHalvesToEvenAndNeverOffTheBoard) {
    // A grid whose halves are exact in floating point, so that the ties are ties.
    FusesPuzzleView& fb = *board();
    fb.gridStart = {2.0f, 4.0f};
    fb.gridSize = {-0.5f, 0.5f};
    auto at = [&](float x, float y) {
        return glm::vec3(fb.gridStart.x + x * fb.gridSize.x, fb.gridStart.y - y * fb.gridSize.y, 0.13f);
    };
    struct Case {
        float x, y;
        glm::ivec2 tile;
    };
    const Case cases[] = {
        {2.0f, 3.0f, {2, 3}}, {2.4f, 3.6f, {2, 4}}, {2.5f, 3.5f, {2, 4}},  {3.5f, 4.5f, {4, 4}},
        {0.5f, 8.5f, {0, 8}}, {4.5f, 0.5f, {4, 0}}, {-2.0f, 4.0f, {0, 4}}, {7.5f, 12.0f, {5, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(fb.TileAt(at(c.x, c.y)), c.tile) << c.x << ", " << c.y;
}

TEST_F(FuseBoard, AGridAuthoredWithTheOtherSignsStillLandsBlocksOnTheBoard) {
    FusesPuzzleView& fb = *board();
    fb.gridSize = {0.975f, -0.965f};
    for (float x : {-5.0f, 0.0f, 3.0f, 9.0f})
        for (float y : {-6.0f, 0.0f, 4.0f, 12.0f}) {
            const glm::ivec2 t = fb.TileAt({fb.gridStart.x + x, fb.gridStart.y + y, 0.13f});
            EXPECT_TRUE(FusesPuzzleView::OnBoard(t)) << t.x << ", " << t.y;
        }
}

TEST_F(FuseBoard, EveryBlockCellOverALiveCellTakesTenVolts) {
    struct Case {
        std::vector<std::pair<int, glm::ivec2>> moves;  // block, tile
        int voltage;
    };
    const Case cases[] = {
        {{}, 200},
        {{{2, {3, 2}}}, 190},               // the bar's end over (5, 2)
        {{{2, {3, 2}}, {4, {5, 0}}}, 180},  // two blocks over the same live cell both count
        {{{4, {5, 7}}}, 190},               // the bar along y over (5, 9)
        {{{4, {5, 0}}, {2, {3, 9}}}, 180},  // one live cell each
        {{{10, {4, 8}}}, 190},              // the L over (5, 9) with one of its three cells
    };
    for (const Case& c : cases) {
        Lay(FusesPuzzleView::startStates);
        for (const auto& [block, tile] : c.moves)
            board()->PutBlockOnTile(*Block(block), tile.x, tile.y, true);
        EXPECT_EQ(board()->ComputeVoltage(), c.voltage) << c.moves.size() << " moves";
    }
}

TEST_F(FuseBoard, LiveCellsOffTheBoardAreLeftOutWithAWarning) {
    board()->activeTiles = {{5.0f, 2.0f}, {7.0f, 12.0f}, {-1.0f, 3.0f}, {2.0f, 10.0f}};
    board()->BuildActiveTiles();
    int live = 0;
    for (const auto& column : board()->activeTilesList)
        for (int cell : column) live += cell;
    EXPECT_EQ(live, 1);
    EXPECT_TRUE(LogHas("activeTiles lists (7, 12), which is off the 6 x 10 board"));
}

TEST_F(FuseBoard, TheDisplayCountsToTheVoltageOneStepAFrame) {
    EXPECT_EQ(board()->digits, (std::array<int, 2>{2, 0})) << "the start shows the supply";
    board()->PutBlockOnTile(*Block(2), 3, 2, false);
    Wait(0.2f);
    EXPECT_EQ(board()->targetDigits, (std::array<int, 2>{1, 9}));
    h->Frames(1);
    EXPECT_EQ(board()->digits[0], 1);
    EXPECT_NE(board()->digits[1], 9) << "the tens count up one a frame";
    Wait(0.5f);
    EXPECT_EQ(board()->digits, (std::array<int, 2>{1, 9}));
}

TEST_F(FuseBoard, ReachingTheTargetSolvesTheBoardOnceAndDisablesEveryBlock) {
    EnterView(path::Spots + "FuseBoardSpot");
    ASSERT_TRUE(h->Drag(path::FuseBoard + "/Board/Block2", {160.0f, 0.0f}, 0.4f));
    Wait(0.5f);
    EXPECT_EQ(Block(2)->tile, glm::ivec2(3, 2));
    EXPECT_TRUE(board()->isComplete);
    EXPECT_EQ(SoundCount("LVL4_puzzleunlock"), 1u);
    for (const auto& b : board()->blocks) EXPECT_FALSE(b.Get()->isEnabled);
    EXPECT_FALSE(ViewEnabled(3)) << "the level switches the solved board off";
    // A press on a block now does nothing, and the result does not solve the board again.
    Block(0)->OnPointerDown(engine::PointerEvent{});
    EXPECT_FALSE(Block(0)->dragging);
    board()->UpdateResult();
    EXPECT_EQ(SoundCount("LVL4_puzzleunlock"), 1u);
}

TEST_F(FuseBoard, MovingABlockBackToItsTileChangesNothing) {
    const size_t plates = SoundCount("LVL4_puzzlemoveplate");
    const size_t resets = SoundCount("ButtonReset");
    board()->PickUpBlock(*Block(0));
    board()->SnapBlock(*Block(0));
    Wait(0.3f);
    EXPECT_EQ(SoundCount("LVL4_puzzlemoveplate"), plates);
    EXPECT_EQ(SoundCount("ButtonReset"), resets);
    EXPECT_EQ(board()->voltage, 200);
}

TEST_F(FuseBoard, TheSkipPutsEveryMovedBlockOnItsSolvedTileAndSolvesTheBoard) {
    EnterView(path::Spots + "FuseBoardSpot");
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    Wait(0.5f);
    for (size_t i = 0; i < FusesPuzzleView::skippedStates.size(); ++i) {
        const glm::ivec2 solved = FusesPuzzleView::skippedStates[i];
        if (solved.x >= 0) {
            EXPECT_EQ(Block(static_cast<int>(i))->tile, solved) << "block " << i;
        }
    }
    EXPECT_EQ(Block(3)->tile, glm::ivec2(0, 4)) << "the scene's own blocks stay";
    EXPECT_TRUE(board()->isComplete);
    EXPECT_TRUE(board()->skipped);
    EXPECT_EQ(board()->voltage, board()->targetVoltage);
}

// The board's scene data must leave it solvable and unsolved at the start: blocks 5 and 10
// share a tile, so their cells must not overlap; no two blocks overlap in either layout, all
// stay on the board and off the obstacle (but the scene's own two, which make it up); the
// start does not show the target; the solved layout does.
TEST_F(FuseBoard, TheAuthoredBoardKeepsItsConstraints) {
    const std::set<std::pair<int, int>> obstacle = {{0, 4}, {0, 5}, {1, 4}, {1, 5}};
    for (const auto* layout : {&FusesPuzzleView::startStates, &FusesPuzzleView::skippedStates}) {
        const auto cells = CellsIn(*layout);
        std::set<std::pair<int, int>> taken;
        for (size_t i = 0; i < cells.size(); ++i)
            for (glm::ivec2 c : cells[i]) {
                EXPECT_TRUE(FusesPuzzleView::OnBoard(c)) << "block " << i;
                const bool own = i == 3 || i == 8;
                EXPECT_EQ(obstacle.count({c.x, c.y}) > 0, own)
                    << "block " << i << " at " << c.x << ", " << c.y;
                EXPECT_TRUE(taken.insert({c.x, c.y}).second)
                    << "block " << i << " overlaps at " << c.x << ", " << c.y;
            }
        EXPECT_EQ((*layout)[5], (*layout)[10]);
        const int v = board()->ComputeVoltage();
        if (layout == &FusesPuzzleView::startStates) {
            EXPECT_NE(v, board()->targetVoltage) << "the board would solve itself at the start";
        } else {
            EXPECT_EQ(v, board()->targetVoltage) << "the skip would leave the board unsolved";
        }
    }
}

}  // namespace
}  // namespace level4test

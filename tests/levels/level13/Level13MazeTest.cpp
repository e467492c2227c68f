// The maze inside the ship, in the live level: its walls as the buttons meet them, the restart,
// the one completion, and the skip from any room.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/Level.h"
#include "levels/level13/ShipControl.h"
#include "levels/level13/ShipInnerView.h"
#include "tests/levels/level13/Level13TestSupport.h"

namespace level13test {
namespace {

class Level13Maze : public Level13Test {
protected:
    void SetUp() override {
        Level13Test::SetUp();
        PlayLevel(13);
        // The maze is opened from the ship once the kraken is down; here the way in is opened
        // as the level does then.
        currentLevel()->EnableView(maze()->id, true);
        currentLevel()->EnableInteractable(7, true);
        // Each test begins at the ship's close-up with the maze still closed. Tests that press
        // buttons call EnterMaze first; the one that calls CanMove directly does without.
        EnterView(path::ShipSpot);
    }
    game::ShipInnerView* maze() const { return Get<game::ShipInnerView>(path::Maze); }
    void EnterMaze() {
        Tap(path::OpenInner);
        WaitForCamera();
        Wait(0.3f);
    }
    // The position is local to the board, where one move shifts the ball by 0.92 units.
    glm::vec3 Ball() const { return Find(path::Maze + "/Board/Ball")->transform().localPosition(); }
};

// Rooms lie on the even cells and the walls or passages between them on the odd ones, so a move
// tests the cell one step away but lands two steps away. From (6, 6), up looks at (6, 5) and ends
// at (6, 4).
TEST_F(Level13Maze, TheCellNextToTheBallDecidesEachMoveFromTheStart) {
    struct Case {
        int dx, dy;
        bool moves;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1, 0, false, "outside the grid"},
        {0, 1, false, "outside the grid"},
        {-1, 0, false, "the wall at (5, 6)"},
        {0, -1, true, "the passage at (6, 5)"},
    };
    for (const Case& c : cases) {
        // CanMove is more than a query: when the way is free it also moves gridPosition. Without
        // this reset a case would start where the last successful one ended.
        maze()->gridPosition = game::ShipInnerView::StartRoom;
        EXPECT_EQ(maze()->CanMove(c.dx, c.dy), c.moves) << c.dx << "," << c.dy << ": " << c.why;
        const glm::vec2 expected =
            c.moves ? glm::vec2(6 + 2 * c.dx, 6 + 2 * c.dy) : game::ShipInnerView::StartRoom;
        EXPECT_EQ(maze()->gridPosition, expected) << c.dx << "," << c.dy;
    }
}

TEST_F(Level13Maze, BlockedButtonsPlayTheBlockedSoundAndTheRestartPutsTheBallBackAtOnce) {
    EnterMaze();
    const glm::vec3 start = Ball();
    Press("BtnRight");
    Press("BtnDown");
    Press("BtnLeft");
    EXPECT_EQ(SoundCount("LVL13_puzzleballfinal2"), 3u);
    EXPECT_EQ(maze()->gridPosition, game::ShipInnerView::StartRoom);
    Press("BtnUp");
    Wait(0.5f);
    // Up lowers the local y, just as it lowers the grid's y from 6 to 4.
    EXPECT_NEAR(Ball().y, start.y - 0.92f, 1e-3f) << "one room up";
    // The move up has already played this sound, so the count is taken here and the restart must
    // add exactly one to it.
    const size_t moves = SoundCount("LVL13_puzzlemoveball");
    Press("BtnRestart");
    // At once, not smoothly.
    EXPECT_NEAR(glm::distance(Ball(), start), 0.0f, 1e-4f);
    EXPECT_EQ(maze()->gridPosition, game::ShipInnerView::StartRoom);
    EXPECT_EQ(SoundCount("LVL13_puzzlemoveball"), moves + 1);
}

TEST_F(Level13Maze, ASecondPressWhileTheButtonDipsIsIgnored) {
    EnterMaze();
    const auto point = PressPoint(path::Buttons + "/BtnUp");
    ASSERT_TRUE(point);
    // The two presses are made by hand because the Press helper waits 0.25 s after each, long
    // enough for the dip to pass. Here the second follows after 0.05 s; if it counted, the ball
    // would reach (6, 2) instead of (6, 4).
    h->PressAt(*point);
    h->Release();
    Wait(0.05f);
    h->PressAt(*point);
    h->Release();
    Wait(0.3f);
    EXPECT_EQ(maze()->gridPosition, glm::vec2(6, 4)) << "only the first press moved the ball";
}

TEST_F(Level13Maze, TheShortestWayCompletesTheMazeOnceAndThenTheButtonsDoNothing) {
    EnterMaze();
    // The way in grid cells: up to (6, 0), left to (2, 0), down to (2, 2), right to (4, 2), down
    // to (4, 6), left to (0, 6) and up to the goal at (0, 0).
    const std::vector<std::string> way = {"BtnUp",   "BtnUp",    "BtnUp",   "BtnLeft", "BtnLeft",
                                          "BtnDown", "BtnRight", "BtnDown", "BtnDown", "BtnLeft",
                                          "BtnLeft", "BtnUp",    "BtnUp",   "BtnUp"};
    for (size_t i = 0; i < way.size(); ++i) {
        // Checked before every press, so a maze that completes too early is reported with the
        // number of the move.
        EXPECT_FALSE(maze()->isComplete) << "complete before move " << i + 1;
        Press(way[i]);
    }
    EXPECT_TRUE(maze()->isComplete);
    EXPECT_EQ(maze()->gridPosition, glm::vec2(0, 0));
    EXPECT_EQ(SoundCount("LVL13_puzzleballfinal"), 1u);
    EXPECT_FALSE(maze()->isEnabled) << "it cannot be opened again";
    EXPECT_TRUE(AnalyticsSent("PuzzleComplete_Maze"));
    for (const auto& control : maze()->controls) EXPECT_FALSE(control->isEnabled);
}

TEST_F(Level13Maze, ASkipFromAnyRoomPutsTheBallAtTheGoalAtOnce) {
    EnterMaze();
    Press("BtnUp");
    Press("BtnUp");
    Wait(0.5f);
    ASSERT_TRUE(currentLevel()->SkipPuzzle());
    EXPECT_TRUE(maze()->isComplete);
    // The goal is three rooms left of and three above the start, from (6, 6) to (0, 0) in steps of
    // two cells, so both x and y drop by 3 * 0.92 = 2.76.
    const glm::vec3 goal = maze()->initialPosition - glm::vec3(3 * 0.92f, 3 * 0.92f, 0.0f);
    EXPECT_NEAR(glm::distance(Ball(), goal), 0.0f, 1e-4f);
}

TEST_F(Level13Maze, ASkipTheMazeRefusesChangesNothing) {
    EnterMaze();
    // The refusal must hold on both routes: through the level, which then returns false, and on
    // the maze itself when it is called directly.
    maze()->canSkip = false;
    EXPECT_FALSE(currentLevel()->SkipPuzzle());
    maze()->SkipPuzzle();
    EXPECT_FALSE(maze()->isComplete);
    EXPECT_EQ(maze()->gridPosition, game::ShipInnerView::StartRoom);
}

}  // namespace
}  // namespace level13test

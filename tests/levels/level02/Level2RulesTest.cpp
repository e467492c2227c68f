// The rules of level 2's machines that hold whatever the scene: how far a block of the energy
// cube puzzle slides and where it settles, the oscilloscope's clamps and tolerance, and the
// blow lock's chaser of lights.
#include <gtest/gtest.h>

#include <vector>

#include "levels/level02/BlowLockView.h"
#include "levels/level02/EnergyCubePuzzle.h"
#include "levels/level02/OsosciloscopePuzzle.h"

namespace {

using game::BlowLockView;
using game::EnergyCubePuzzle;
using game::OsosciloscopePuzzle;

const glm::vec2 Start{1.827f, -0.249f};
const glm::vec2 Size{0.173f, 0.513f};
constexpr float Reach = 0.173f / 2.6f;

float CentreX(int column) { return Start.x + static_cast<float>(column) * Size.x; }

// The grid at the start: the transporter serves row 0, so row 1's middle cells are closed.
EnergyCubePuzzle::Grid StartGrid() {
    EnergyCubePuzzle::Grid grid{};
    grid[2][1] = EnergyCubePuzzle::Closed;
    grid[3][1] = EnergyCubePuzzle::Closed;
    return grid;
}

struct LimitCase {
    const char* what;
    std::vector<glm::ivec3> cells;  // extra cells: column, row, state
    int column, row;
    float left, right;
};

TEST(Level2CubePuzzle, ABlockSlidesOverTheFreeCellsAndReachesAThirdOfACellTowardAnObstacle) {
    const std::vector<LimitCase> cases = {
        {"row 0 is open end to end", {}, 1, 0, CentreX(0), CentreX(5)},
        {"row 1 stops at the closed transporter cells", {}, 0, 1, CentreX(0), CentreX(1) + Reach},
        {"the right side of row 1 stops there too", {}, 5, 1, CentreX(4) - Reach, CentreX(5)},
        {"a neighbour on the right", {{3, 0, EnergyCubePuzzle::Block}}, 1, 0, CentreX(0), CentreX(2) + Reach},
        {"neighbours on both sides",
         {{0, 0, EnergyCubePuzzle::Block}, {2, 0, EnergyCubePuzzle::Block}},
         1,
         0,
         CentreX(1) - Reach,
         CentreX(1) + Reach},
        {"at the edge with a free row", {}, 5, 0, CentreX(0), CentreX(5)},
    };
    for (const LimitCase& c : cases) {
        EnergyCubePuzzle::Grid grid = StartGrid();
        for (const glm::ivec3& cell : c.cells) grid[cell.x][cell.y] = cell.z;
        const glm::vec2 limits = EnergyCubePuzzle::BlockLimits(grid, Start, Size, c.column, c.row);
        EXPECT_NEAR(limits.x, c.left, 1e-5f) << c.what;
        EXPECT_NEAR(limits.y, c.right, 1e-5f) << c.what;
    }
}

TEST(Level2CubePuzzle, AReleasedBlockSettlesOnTheNearestCellHalvesToEven) {
    struct Case {
        float cells;  // the release point in cells from column 0
        int column;
    };
    const std::vector<Case> cases = {
        {0.0f, 0}, {0.4f, 0}, {0.5f, 0},  {0.6f, 1}, {1.5f, 2}, {2.5f, 2}, {2.0f + 1.0f / 2.6f, 2},
        {4.4f, 4}, {5.0f, 5}, {-0.4f, 0}, {7.0f, 5},
    };
    // A grid of binary fractions, so that a release exactly half-way is exactly half-way.
    const glm::vec2 start{2.0f, 0.0f};
    const glm::vec2 size{0.25f, 0.5f};
    for (const Case& c : cases)
        EXPECT_EQ(EnergyCubePuzzle::SnapColumn(start.x + c.cells * size.x, start, size), c.column) << c.cells;
}

TEST(Level2CubePuzzle, TheMiddleColumnsBelongToTheTransporterAndTheRestToTheirCorner) {
    const int expected[6][2] = {{0, 2}, {0, 2}, {4, 4}, {4, 4}, {1, 3}, {1, 3}};
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(EnergyCubePuzzle::HolderOf(column, row), expected[column][row]) << column << "," << row;
}

TEST(Level2Oscilloscope, KnobTurnsMoveTheCameraAHundredthOfADegreeAndStopAtItsRange) {
    struct Case {
        glm::vec2 from;
        float left, right;
        glm::vec2 to;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f}, 50.0f, 100.0f, {1.0f, 0.5f}}, {{0.0f, 0.0f}, -500.0f, 0.0f, {0.0f, -1.1f}},
        {{0.0f, 0.0f}, 500.0f, 0.0f, {0.0f, 1.1f}},  {{0.0f, 0.0f}, 0.0f, -500.0f, {-1.0f, 0.0f}},
        {{2.0f, 0.0f}, 0.0f, 100.0f, {2.4f, 0.0f}},
    };
    for (const Case& c : cases) {
        const glm::vec2 to = OsosciloscopePuzzle::StepCamera(c.from, c.left, c.right);
        EXPECT_NEAR(to.x, c.to.x, 1e-5f);
        EXPECT_NEAR(to.y, c.to.y, 1e-5f);
    }
}

TEST(Level2Oscilloscope, ThePictureIsCentredOnlyStrictlyInsideTheTolerance) {
    const glm::vec2 target{1.0f, 0.5f};
    struct Case {
        glm::vec2 camera;
        bool centred;
    };
    const std::vector<Case> cases = {
        {{1.0f, 0.5f}, true},   {{1.1f, 0.6f}, true},  {{0.86f, 0.36f}, true}, {{1.25f, 0.5f}, false},
        {{1.0f, 0.75f}, false}, {{0.0f, 0.0f}, false}, {{1.0f, 0.3f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OsosciloscopePuzzle::IsCentred(c.camera, target, 0.15f), c.centred)
            << c.camera.x << "," << c.camera.y;
    // Exactly the tolerance away, on either axis, is not inside (a tolerance of a power of two
    // keeps the sums exact).
    EXPECT_FALSE(OsosciloscopePuzzle::IsCentred({1.25f, 0.5f}, target, 0.25f));
    EXPECT_FALSE(OsosciloscopePuzzle::IsCentred({1.0f, 0.25f}, target, 0.25f));
    EXPECT_TRUE(OsosciloscopePuzzle::IsCentred({1.24f, 0.26f}, target, 0.25f));
}

TEST(Level2BlowLock, TheChaserRunsUpAndDownTheLightsAndStaysPutWithFewerThanTwo) {
    struct Case {
        int count;
        std::vector<int> sequence;  // from light 0
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0}},
        {1, {0, 0, 0, 0}},
        {2, {0, 1, 0, 1, 0}},
        {4, {0, 1, 2, 3, 2, 1, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        int index = 0;
        bool toggle = false;
        std::vector<int> seen{index};
        while (seen.size() < c.sequence.size()) {
            index = BlowLockView::NextLightIndex(index, toggle, c.count);
            seen.push_back(index);
        }
        EXPECT_EQ(seen, c.sequence) << c.count << " lights";
    }
}

}  // namespace

/*
 * Keeps the board's occupancy grid and works out the voltage from which live cells the blocks
 * cover. A press frees a block's cells and measures how far it can slide; a release rounds it to a
 * tile, marks its cells and schedules UpdateResult, which completes the puzzle at targetVoltage.
 * The occupancy in `grid` and the live cells in activeTilesList are separate: the first limits
 * movement, the second only affects the voltage.
 */
#include "levels/level04/FusesPuzzleView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SoundEngine.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "levels/level04/ElectricBlock.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

namespace {

glm::ivec2 C(int x, int y) { return {x, y}; }

// Halves go to the even neighbour, as the board's snapping expects.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

// Offsets from the block's tile, with y growing down the board. Shapes of fewer than four cells
// repeat an entry, which CellsOf drops. Shape 4 doesn't cover its own tile.
const std::array<FusesPuzzleView::Shape, 8> FusesPuzzleView::itemTiles = {{
    {C(0, 0), C(0, 0), C(0, 0), C(0, 0)},  // one cell
    {C(0, 0), C(1, 0), C(2, 0), C(0, 0)},  // bar of three along x
    {C(0, 0), C(1, 0), C(2, 0), C(1, 1)},  // T
    {C(0, 0), C(0, 1), C(0, 2), C(0, 0)},  // bar of three along y
    {C(1, 1), C(0, 1), C(1, 0), C(1, 1)},  // L of three
    {C(0, 0), C(1, 1), C(0, 1), C(0, 0)},  // L of three
    {C(0, 0), C(0, 1), C(0, 0), C(0, 0)},  // bar of two along y
    {C(0, 0), C(1, 0), C(1, 1), C(2, 1)},  // S
}};

// Matched by index to `blocks`, as is skippedStates. An entry of (-1, -1) leaves that block where
// the scene put it.
const std::vector<glm::ivec2> FusesPuzzleView::startStates = {C(1, 1), C(0, 0), C(2, 2), C(-1, -1), C(0, 1),
                                                              C(4, 0), C(1, 2), C(2, 0), C(-1, -1), C(1, 0),
                                                              C(4, 0), C(3, 0), C(3, 1)};

const std::vector<glm::ivec2> FusesPuzzleView::skippedStates = {C(4, 8), C(0, 6), C(3, 9), C(-1, -1), C(5, 6),
                                                                C(2, 7), C(0, 8), C(1, 7), C(-1, -1), C(4, 7),
                                                                C(2, 7), C(0, 7), C(2, 9)};

// These four cells count as occupied from the start, so no block can slide into them and SpawnGrid
// puts no tile there.
FusesPuzzleView::Grid FusesPuzzleView::StartGrid() {
    Grid g{};
    for (glm::ivec2 c : {C(0, 4), C(0, 5), C(1, 4), C(1, 5)}) g[c.x][c.y] = 1;
    return g;
}

void FusesPuzzleView::Init() {
    Puzzle::Init();
    if (!InNormalPlay()) return;
    // A block ignores presses until it has this link, so outside normal play the blocks can't be
    // dragged.
    for (const auto& entry : blocks)
        if (ElectricBlock* block = entry.Get()) block->main = engine::Ref<FusesPuzzleView>(this);
    SetInitialState();
}

bool FusesPuzzleView::InNormalPlay() const { return !arMode; }

void FusesPuzzleView::ActivateARMode() {
    Puzzle::ActivateARMode();
    // In AR the board counts as solved from the start and is not shown.
    isComplete = true;
    if (engine::GameObject* display = numbersContainer.Get()) display->SetActive(false);
    for (const auto& entry : blocks)
        if (ElectricBlock* block = entry.Get()) block->gameObject().SetActive(false);
}

void FusesPuzzleView::BuildActiveTiles() {
    activeTilesList = Grid{};
    for (const glm::vec2& t : activeTiles) {
        const glm::ivec2 cell(static_cast<int>(std::lround(t.x)), static_cast<int>(std::lround(t.y)));
        if (!OnBoard(cell)) {
            engine::Log::Warning(content::Where(*this, "activeTiles") + " lists (" + std::to_string(cell.x) +
                                 ", " + std::to_string(cell.y) +
                                 "), which is off the 6 x 10 board; it is left out");
            continue;
        }
        activeTilesList[cell.x][cell.y] = 1;
    }
}

// The order matters: SpawnGrid picks its templates from the live cells, and the grid must be fresh
// before blocks mark their cells in it. The first UpdateResult waits 0.5 s, when all blocks are in
// place.
void FusesPuzzleView::SetInitialState() {
    BuildActiveTiles();
    grid = StartGrid();
    if (!gridSpawned) SpawnGrid();
    voltageCache = voltage;
    content::InvokeNamed(*this, "UpdateResult", 0.5f, &FusesPuzzleView::UpdateResult);
    for (size_t i = 0; i < blocks.size(); ++i) {
        ElectricBlock* block = blocks[i].Get();
        if (!block) continue;
        // Blocks beyond the end of the table are treated like a (-1, -1) entry.
        const glm::ivec2 start = i < startStates.size() ? startStates[i] : C(-1, -1);
        if (start.x < 0 || start.y < 0) {
            if (!block->placed) block->TakeAuthoredPlace();
            continue;
        }
        PutBlockOnTile(*block, start.x, start.y, true);
    }
}

void FusesPuzzleView::SpawnGrid() {
    gridSpawned = true;
    engine::GameObject* parent = puzzle.Get();
    const Grid start = StartGrid();
    for (int x = 0; x < Columns; ++x)
        for (int y = 0; y < Rows; ++y) {
            if (start[x][y]) continue;
            // The templates' names are the other way round: a live cell takes the "inactive" one.
            const engine::GameObject* templ = activeTilesList[x][y] ? inactiveTile.Get() : activeTile.Get();
            if (!templ || !parent) continue;
            engine::GameObject* copy = engine::Instantiate(*templ, parent);
            if (!copy) continue;
            copy->SetActive(true);
            glm::vec3 p = GetTilePosition(x, y);
            // Behind or in front of the blocks' BlockZ of 0.13, the tiles keep a depth of their
            // own.
            p.z = -0.03f;
            copy->transform().SetLocalPosition(p);
            copy->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
}

// Rows run toward smaller y. With gridStart (0, 0) and gridSize (0.5, 0.5), tile (2, 3) lies at
// (1, -1.5).
glm::vec3 FusesPuzzleView::GetTilePosition(int x, int y) const {
    return {gridStart.x + x * gridSize.x, gridStart.y - y * gridSize.y, ElectricBlock::BlockZ};
}

// Repeated cells are dropped, or ComputeVoltage would charge a padded shape several times for one
// cell. A bar of two on tile (3, 2) gives (3, 2) and (3, 3).
std::vector<glm::ivec2> FusesPuzzleView::CellsOf(const ElectricBlock& block) const {
    std::vector<glm::ivec2> cells;
    const int type = std::clamp(block.type, 0, static_cast<int>(itemTiles.size()) - 1);
    for (glm::ivec2 d : itemTiles[type]) {
        const glm::ivec2 c = block.tile + d;
        if (std::find(cells.begin(), cells.end(), c) == cells.end()) cells.push_back(c);
    }
    return cells;
}

void FusesPuzzleView::MarkCells(const ElectricBlock& block, int value) {
    for (glm::ivec2 c : CellsOf(block))
        if (OnBoard(c)) grid[c.x][c.y] = value;
}

// Marks only the new cells, so the caller must have freed the old ones, as PickUpBlock and
// SkipPuzzle do.
void FusesPuzzleView::PutBlockOnTile(ElectricBlock& block, int x, int y, bool instant) {
    block.SetOnTile(C(x, y), GetTilePosition(x, y), instant);
    MarkCells(block, 1);
    if (!instant) content::InvokeNamed(*this, "UpdateResult", 0.15f, &FusesPuzzleView::UpdateResult);
}

void FusesPuzzleView::PickUpBlock(ElectricBlock& block) {
    // The block's own cells are freed first, or it would be in its own way.
    MarkCells(block, 0);
    // Free cells from each shape cell toward smaller x, larger x, larger y and smaller y.
    int reach[4] = {Columns - 1, Columns - 1, Rows - 1, Rows - 1};
    const glm::ivec2 steps[4] = {C(-1, 0), C(1, 0), C(0, 1), C(0, -1)};
    const int caps[4] = {Columns - 1, Columns - 1, Rows - 1, Rows - 1};
    // The block can go only as far as its most restricted cell. For a bar of three at x = 1 in an
    // empty row, the counts toward larger x are 4, 3 and 2, so it may move 2 tiles right; toward
    // smaller x they are 1, 2 and 3, so 1 left.
    for (glm::ivec2 cell : CellsOf(block))
        for (int d = 0; d < 4; ++d) {
            int count = 0;
            glm::ivec2 c = cell + steps[d];
            while (count < caps[d] && OnBoard(c) && grid[c.x][c.y] == 0) {
                ++count;
                c += steps[d];
            }
            reach[d] = std::min(reach[d], count);
        }
    const glm::vec3 p = GetTilePosition(block.tile.x, block.tile.y);
    // Smaller rows lie higher, so reach[3] is added to y and reach[2] taken away.
    block.SetLimits({p.x - gridSize.x * reach[0], p.y + gridSize.y * reach[3], p.x + gridSize.x * reach[1],
                     p.y - gridSize.y * reach[2]});
    // Exact comparison works here, since a reach of 0 changes nothing. With one axis blocked the
    // other is chosen at once; otherwise the drag decides.
    const bool xStuck = block.limits[0] == p.x && block.limits[2] == p.x;
    const bool yStuck = block.limits[1] == p.y && block.limits[3] == p.y;
    if (xStuck && !yStuck)
        block.direction = 1;
    else if (yStuck && !xStuck)
        block.direction = 0;
}

// The inverse of GetTilePosition. With a start of 0 and a size of 0.5, x = 1.3 gives 2.6 and so
// column 3; an exact 2.5 goes to 2. A grid size of 0 gives index 0 instead of a division by zero.
glm::ivec2 FusesPuzzleView::TileAt(const glm::vec3& localPosition) const {
    const float fx = gridSize.x != 0.0f ? (localPosition.x - gridStart.x) / gridSize.x : 0.0f;
    const float fy = gridSize.y != 0.0f ? std::fabs(localPosition.y - gridStart.y) / gridSize.y : 0.0f;
    // A scene that turns the grid's signs round must still land blocks on the board.
    return {std::clamp(RoundHalfEven(fx), 0, Columns - 1), std::clamp(RoundHalfEven(fy), 0, Rows - 1)};
}

void FusesPuzzleView::SnapBlock(ElectricBlock& block) {
    // Uses the drag's target, which was held within the free range, and not the trailing
    // transform.
    const glm::ivec2 t = TileAt(block.position);
    PutBlockOnTile(block, t.x, t.y, false);
}

// Counts afresh from all blocks each time, so no running total can drift. A block with two cells
// on live tiles takes off twice VoltsPerCell.
int FusesPuzzleView::ComputeVoltage() const {
    int v = Supply;
    for (const auto& entry : blocks) {
        const ElectricBlock* block = entry.Get();
        if (!block) continue;
        for (glm::ivec2 c : CellsOf(*block))
            if (OnBoard(c) && activeTilesList[c.x][c.y]) v -= VoltsPerCell;
    }
    return v;
}

void FusesPuzzleView::UpdateResult() {
    voltage = ComputeVoltage();
    // The first run only sets the display, so it stays silent.
    if (voltage != voltageCache && !isInitialUpdate) SoundEngine::PlaySound("ButtonReset");
    voltageCache = voltage;
    // Splits off the hundreds and tens and drops the units: 237 gives 2 and 3.
    const int hundreds = voltage / 100;
    targetDigits = {hundreds, (voltage - 100 * hundreds) / 10};
    if (voltage == targetVoltage && !isComplete) {
        SoundEngine::PlaySound("LVL4_puzzleunlock", 1.0f, 0.2f);
        // Blocks are frozen before completion is reported, so the solved layout can't be moved.
        EnableBlocks(false);
        OnComplete();
    }
    isInitialUpdate = false;
}

void FusesPuzzleView::EnableBlocks(bool flag) {
    for (const auto& entry : blocks)
        if (ElectricBlock* block = entry.Get()) block->Enable(flag);
}

void FusesPuzzleView::Update() {
    // The display counts through the numbers in between, one step a frame.
    engine::WorldText* texts[2] = {text1.Get(), text2.Get()};
    for (int i = 0; i < 2; ++i) {
        // A digit with a negative target is left as it is. Going from 2 to 5 takes three frames.
        if (targetDigits[i] < 0 || digits[i] == targetDigits[i]) continue;
        digits[i] += digits[i] < targetDigits[i] ? 1 : -1;
        if (texts[i]) texts[i]->SetText(std::to_string(digits[i]));
    }
}

void FusesPuzzleView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // If the base class hasn't marked the puzzle as skipped, the blocks stay put.
    if (!skipped) return;
    for (size_t i = 0; i < blocks.size() && i < skippedStates.size(); ++i) {
        ElectricBlock* block = blocks[i].Get();
        const glm::ivec2 t = skippedStates[i];
        if (!block || t.x == -1 || t.y == -1) continue;
        // Frees the old cells before the block moves; the placement then schedules UpdateResult as
        // a normal move does.
        MarkCells(*block, 0);
        PutBlockOnTile(*block, t.x, t.y, false);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterFusesPuzzleView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The start and skip tables are not scene fields, so reordering `blocks` in the scene changes
    // which entry each block gets.
    registry.Register<FusesPuzzleView>("FusesPuzzleView")
        .Inherit("Puzzle")
        .Field("blocks", &FusesPuzzleView::blocks)
        .Field("gridStart", &FusesPuzzleView::gridStart)
        .Field("gridSize", &FusesPuzzleView::gridSize)
        .Field("voltage", &FusesPuzzleView::voltage)
        .Field("targetVoltage", &FusesPuzzleView::targetVoltage)
        .Field("activeTiles", &FusesPuzzleView::activeTiles)
        .Field("puzzle", &FusesPuzzleView::puzzle)
        .Field("activeTile", &FusesPuzzleView::activeTile)
        .Field("inactiveTile", &FusesPuzzleView::inactiveTile)
        .Field("numbersContainer", &FusesPuzzleView::numbersContainer)
        .Field("text1", &FusesPuzzleView::text1)
        .Field("text2", &FusesPuzzleView::text2)
        .Operation("UpdateResult", &FusesPuzzleView::UpdateResult)
        .Operation("SkipPuzzle", &FusesPuzzleView::SkipPuzzle);
}

}  // namespace game

/*
 * Runs a board of sliding blocks: they move along a row, and a transporter in columns 2 and 3
 * carries them to the other row. Init seats the blocks, OnUpdate handles drag and release, and
 * DoSwitch with SwitchComplete makes the carry; landings pass through PutBlockOnTile to
 * CheckForComplete. A solved or skipped board goes to IsDone, whose timers lead to
 * OnPuzzleComplete and the cube's pickup. The grid, the blocks' tiles and transporterPosition must
 * agree, and solving bars further switches and checks once the end has begun.
 */
#include "levels/level02/EnergyCubePuzzle.h"

#include <cmath>
#include <cstdlib>

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/PuzzleBlockLevel2.h"
#include "levels/level02/TransportMechanism2.h"

namespace game {

namespace {
const glm::vec3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace

// Gives the lowest and highest x a block may be dragged to. It walks outward from the block's cell
// while neighbours are Free, so a Block or a Closed cell stops it; the block's own cell is not
// tested.
glm::vec2 EnergyCubePuzzle::BlockLimits(const Grid& grid, glm::vec2 gridStart, glm::vec2 gridSize, int column,
                                        int row) {
    column = glm::clamp(column, 0, Columns - 1);
    row = glm::clamp(row, 0, Rows - 1);
    int a = 0;
    while (column - a - 1 >= 0 && grid[column - a - 1][row] == Free) ++a;
    int b = 0;
    while (column + b + 1 <= Columns - 1 && grid[column + b + 1][row] == Free) ++b;
    // A block stopped by a neighbour may go this much past its last free cell; at the board's edge
    // it may not. With start 0, size 1, a block in column 1, column 0 free and column 2 closed,
    // the limits are 0 and 1 + reach.
    const float reach = gridSize.x / ObstacleReach;
    float left = gridStart.x + static_cast<float>(column - a) * gridSize.x;
    if (column - a > 0) left -= reach;
    float right = gridStart.x + static_cast<float>(column + b) * gridSize.x;
    if (column + b < Columns - 1) right += reach;
    return {left, right};
}

int EnergyCubePuzzle::SnapColumn(float x, glm::vec2 gridStart, glm::vec2 gridSize) {
    // A zero size would divide by zero, and a value that is not finite has no valid integer form;
    // both give column 0.
    if (gridSize.x == 0.0f || !std::isfinite(x)) return 0;
    // Halves go to the even column, as the default rounding mode does.
    const int k = std::abs(static_cast<int>(std::nearbyint((x - gridStart.x) / gridSize.x)));
    // A scene whose grid runs the other way must still land on the board.
    return glm::clamp(k, 0, Columns - 1);
}

// Columns 2 and 3 belong to the transporter's holder, 4, in either row. The rest splits into four
// corners: column 1 in row 0 gives 0, column 4 in row 1 gives 3.
int EnergyCubePuzzle::HolderOf(int column, int row) {
    if (column == 2 || column == 3) return 4;
    const bool left = column < 2;
    if (row == 0) return left ? 0 : 1;
    return left ? 2 : 3;
}

// The row runs along z: gridStart.y and gridSize.y feed the third coordinate, and the height is
// fixed.
glm::vec3 EnergyCubePuzzle::CellCentre(int column, int row) const {
    return {gridStart.x + static_cast<float>(column) * gridSize.x, CellHeight,
            gridStart.y + static_cast<float>(row) * gridSize.y};
}

void EnergyCubePuzzle::Init() {
    Puzzle::Init();
    // Done before the AR return, so the pickup is disabled in both modes until AnimateCube's timer
    // enables it.
    if (Touchable* cube = cubePickup.Get()) cube->Enable(false);
    if (arMode) return;
    canSwitch = true;
    if (engine::GameObject* base = buttonBase.Get())
        if (Touchable* b = button.Get()) base->transform().SetParent(&b->transform(), true);
    for (auto& ref : blocks)
        if (PuzzleBlockLevel2* block = ref.Get()) {
            block->Init();
            block->main = engine::Ref<EnergyCubePuzzle>(this);
        }
    // The grid is cleared before the blocks are seated, since seating marks their cells and a
    // later clear would wipe the marks. The transporter starts in row 0, so its two cells in row 1
    // are Closed.
    for (auto& column : grid) column.fill(Free);
    grid[2][1] = Closed;
    grid[3][1] = Closed;
    transporterPosition = 0;
    for (auto& ref : blocks)
        if (PuzzleBlockLevel2* block = ref.Get())
            PutBlockOnTile(*block, static_cast<int>(block->startPos.x), static_cast<int>(block->startPos.y),
                           true);
}

void EnergyCubePuzzle::ActivateARMode() {
    Puzzle::ActivateARMode();
    if (engine::GameObject* container = entirePuzzleContainer.Get()) container->SetActive(false);
}

// Seats a block and marks its new cell only. Clearing the old cell is the caller's part: OnUpdate
// does it during the drag, SkipPuzzle just before the call, and SwitchComplete by closing the old
// row.
void EnergyCubePuzzle::PutBlockOnTile(PuzzleBlockLevel2& block, int column, int row, bool instant,
                                      bool isTransported) {
    column = glm::clamp(column, 0, Columns - 1);
    row = glm::clamp(row, 0, Rows - 1);
    block.SetOnTile(column, row, CellCentre(column, row), instant, isTransported);
    grid[column][row] = Block;
    const int holder = HolderOf(column, row);
    // A scene with fewer holders leaves the block under its present parent.
    if (holder < static_cast<int>(holders.size()))
        if (engine::GameObject* parent = holders[holder].Get())
            block.transform().SetParent(&parent->transform(), true);
    // Instant placements are not checked, and a carry is checked once as a whole by
    // SwitchComplete.
    if (!instant && !transporting) CheckForComplete();
}

void EnergyCubePuzzle::OnUpdate(IPuzzlePart* part) {
    auto* block = dynamic_cast<PuzzleBlockLevel2*>(part);
    if (!block) return;
    if (block->dragging) {
        // The block gives up its cell while it is dragged; the release marks the cell it lands on.
        // The limits are worked out anew on each drag update.
        grid[block->tile.x][block->tile.y] = Free;
        block->limits = BlockLimits(grid, gridStart, gridSize, block->tile.x, block->tile.y);
    } else {
        PutBlockOnTile(*block, SnapColumn(block->targetX, gridStart, gridSize), block->tile.y, false);
    }
}

void EnergyCubePuzzle::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == button.Get())
        DoSwitch();
    else if (component == cubePickup.Get())
        SoundEngine::StopSound("LVL2_strangecube_workidle_lp");
}

void EnergyCubePuzzle::DoSwitch() {
    if (!canSwitch || isComplete || solving) return;
    SoundEngine::PlaySound("LVL2_changedirection");
    SoundEngine::PlaySound("LVL2_transporterrotate", 0.5f, 0.55f);
    SoundEngine::PlaySound("LVL2_puzzlejointmove", 1.0f, 1.25f, "LVL2_puzzlejointmove2");
    // Stays false until SwitchComplete, so a second press during the turn is ignored.
    canSwitch = false;
    transporterPosition = transporterPosition == 0 ? 1 : 0;
    EnableBlocks(false);
    if (TransportMechanism2* m = mechanism.Get())
        m->DoSwitch(transporterPosition);
    else
        SwitchComplete();
}

// Expects transporterPosition to hold the new row already, as DoSwitch sets it before the turn.
void EnergyCubePuzzle::SwitchComplete() {
    const int newRow = transporterPosition;
    const int oldRow = newRow == 0 ? 1 : 0;
    // The arriving cells are freed before the loop because seating marks them as Block. The old
    // row is closed after it, which also overwrites the marks the carried blocks left there.
    grid[2][newRow] = Free;
    grid[3][newRow] = Free;
    bool carried = false;
    // Holds back the check in PutBlockOnTile. Otherwise the board could be judged with one block
    // carried and the other not, or before SwitchDirection has turned the block.
    transporting = true;
    for (auto& ref : blocks) {
        PuzzleBlockLevel2* block = ref.Get();
        if (!block || block->tile.y != oldRow || (block->tile.x != 2 && block->tile.x != 3)) continue;
        // The carry swaps the two columns as well as the row: a block at column 2, row 0 arrives
        // at column 3, row 1.
        const int column = block->tile.x == 2 ? 3 : 2;
        PutBlockOnTile(*block, column, newRow, false, true);
        block->SwitchDirection();
        carried = true;
    }
    transporting = false;
    grid[2][oldRow] = Closed;
    grid[3][oldRow] = Closed;
    if (carried) CheckForComplete();
    // If the carry solved the board, IsDone has already shut the controls, and going on would open
    // them again.
    if (solving) return;
    canSwitch = true;
    EnableBlocks(true);
}

void EnergyCubePuzzle::CheckForComplete() {
    if (isComplete || solving) return;
    // One block out of place is enough to stop here, while an empty reference is passed over.
    for (auto& ref : blocks)
        if (const PuzzleBlockLevel2* block = ref.Get(); block && !block->InCorrectPosition()) return;
    IsDone();
}

void EnergyCubePuzzle::IsDone() {
    // Set first, so that switches and checks during the closing animation return early and
    // IsDone's timers are not started twice.
    solving = true;
    // The blocks are disabled at 0.4 seconds, when the holders begin to turn. The turn takes one
    // second, so OnPuzzleComplete at 1.4 falls at its end.
    content::InvokeNamed(*this, "DisableBlocks", 0.4f, &EnergyCubePuzzle::DisableBlocks);
    if (Touchable* b = button.Get()) {
        b->Enable(false);
        // A hint on the button would outlive the puzzle it belongs to.
        if (Level* l = level.Get()) l->DeactivateHint(b);
    }
    canSwitch = false;
    const float turns[4] = {40.0f, -40.0f, -40.0f, 40.0f};
    // Only the four corner holders turn; the transporter is sent aside by its own mechanism.
    for (size_t i = 0; i < holders.size() && i < 4; ++i)
        if (engine::GameObject* holder = holders[i].Get())
            engine::Tween::RotateAround(holder, Forward, turns[i], 1.0f)
                .SetDelay(0.4f)
                .SetEase(engine::Ease::InCubic);
    if (TransportMechanism2* m = mechanism.Get()) m->GetOutOfTheWay();
    content::InvokeNamed(*this, "OnPuzzleComplete", 1.4f, &EnergyCubePuzzle::OnPuzzleComplete);
}

void EnergyCubePuzzle::DisableBlocks() { EnableBlocks(false); }

void EnergyCubePuzzle::EnableBlocks(bool flag) {
    for (auto& ref : blocks)
        if (PuzzleBlockLevel2* block = ref.Get()) {
            block->isEnabled = flag;
            if (!flag) block->dragging = false;
        }
}

void EnergyCubePuzzle::OnPuzzleComplete() {
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id);
    OnComplete();
}

void EnergyCubePuzzle::OnComplete(const Payload& data) {
    AnimateCube();
    Puzzle::OnComplete(data);
}

void EnergyCubePuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // The base call decides through skipped whether the skip goes ahead. A board that is solved or
    // being solved is left alone.
    if (!skipped || isComplete || solving) return;
    for (auto& ref : blocks) {
        PuzzleBlockLevel2* block = ref.Get();
        if (!block || block->correctPosition.empty()) continue;
        // The first accepted state is used: x is the column, y the row and z the direction, where
        // 1 becomes a turn of 180 degrees.
        const glm::vec3 state = block->correctPosition.front();
        grid[block->tile.x][block->tile.y] = Free;
        block->dragging = false;
        block->direction = static_cast<int>(state.z);
        // Seated instantly, so no check runs halfway through the loop; IsDone is called directly
        // once the loop ends.
        PutBlockOnTile(*block, static_cast<int>(state.x), static_cast<int>(state.y), true);
        block->transform().SetLocalEulerAngles({0.0f, 0.0f, state.z * 180.0f});
    }
    IsDone();
}

void EnergyCubePuzzle::AnimateCube() {
    if (Touchable* cube = cubePickup.Get())
        engine::Tween::MoveLocalY(&cube->gameObject(), 0.33f, 0.55f)
            .SetDelay(0.35f)
            .SetEase(engine::Ease::InQuad);
    if (arMode) SoundEngine::PlaySound("LVL2_insertcube");
    // The pickup is enabled after 0.6 seconds, while the lift, which runs from 0.35 to 0.9, is
    // still under way.
    content::InvokeNamed(*this, "EnableCubePickup", 0.6f, &EnergyCubePuzzle::EnableCubePickup);
}

void EnergyCubePuzzle::EnableCubePickup() {
    if (Touchable* cube = cubePickup.Get()) cube->Enable(true);
}

void EnergyCubePuzzle::LiftCubeArMode() { AnimateCube(); }

void EnergyCubePuzzle::StartCubeIdleLoop(bool start) {
    if (start) {
        content::InvokeNamed(*this, "PlayCubeIdleLoop", 0.2f, &EnergyCubePuzzle::PlayCubeIdleLoop);
    } else {
        // The cancel covers a stop within the first 0.2 seconds, before the hum has begun; the
        // fade covers a hum already playing.
        content::CancelNamed(*this, "PlayCubeIdleLoop");
        SoundEngine::FadeSound("LVL2_strangecube_workidle_lp", 0.0f, 0.6f);
    }
}

void EnergyCubePuzzle::PlayCubeIdleLoop() {
    // Once the cube is taken it hums no more.
    if (!cubePickup.Get()) return;
    SoundEngine::PlaySound("LVL2_strangecube_workidle_lp", 0.6f);
}

// ---- registration ------------------------------------------------------------------------

void RegisterEnergyCubePuzzle() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The operations registered here carry the same names as the timers started with InvokeNamed
    // above, so a rename touches both places.
    registry.Register<EnergyCubePuzzle>("EnergyCubePuzzle")
        .Inherit("Puzzle")
        .Field("button", &EnergyCubePuzzle::button)
        .Field("cubePickup", &EnergyCubePuzzle::cubePickup)
        .Field("gridStart", &EnergyCubePuzzle::gridStart)
        .Field("gridSize", &EnergyCubePuzzle::gridSize)
        .Field("blocks", &EnergyCubePuzzle::blocks)
        .Field("holders", &EnergyCubePuzzle::holders)
        .Field("mechanism", &EnergyCubePuzzle::mechanism)
        .Field("buttonBase", &EnergyCubePuzzle::buttonBase)
        .Field("entirePuzzleContainer", &EnergyCubePuzzle::entirePuzzleContainer)
        .Operation("DisableBlocks", &EnergyCubePuzzle::DisableBlocks)
        .Operation("OnPuzzleComplete", &EnergyCubePuzzle::OnPuzzleComplete)
        .Operation("EnableCubePickup", &EnergyCubePuzzle::EnableCubePickup)
        .Operation("PlayCubeIdleLoop", &EnergyCubePuzzle::PlayCubeIdleLoop);
}

}  // namespace game

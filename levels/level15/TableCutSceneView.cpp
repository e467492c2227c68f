/*
 * Sets up and plays a timed table sequence. Init hides or folds the moving parts and saves the
 * places they must return to. StartCutScene queues most steps as named timers, while the end of
 * the table's slide starts a second chain through callbacks: the small tables, then the hammer
 * targets. The steps do not wait for one another otherwise, so their order rests on the delays and
 * durations agreeing.
 */
#include "levels/level15/TableCutSceneView.h"

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/IdleRotator.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

namespace {

constexpr glm::vec3 AxisX{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 AxisY{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 AxisZ{0.0f, 0.0f, 1.0f};

}  // namespace

void TableCutSceneView::Init() {
    View::Init();
    EnableDoorMasks(false);
    FoldHammerPuzzle();
    if (engine::GameObject* table = entireTable.Get()) table->SetActive(false);
    // LowerPendulum returns to this height, so it has to be read before LiftPendulum moves
    // anything.
    if (engine::GameObject* p = pendulum.Get()) pendulumYCache = p->transform().localPosition().y;
}

void TableCutSceneView::EnableDoorMasks(bool flag) {
    for (const auto& mask : doorMasks)
        if (engine::GameObject* m = mask.Get()) m->SetActive(flag);
}

// Run this once, while the targets stand at their authored places: a second run would save the
// folded places as the unfolded ones. The targets jump to their folded places at once, while the
// container's turn ends 1.75 s later.
void TableCutSceneView::FoldHammerPuzzle() {
    FoldTargetsContainer(true);
    if (targets.size() != targetsFoldedPositions.size())
        engine::Log::Error(content::Where(*this, "targetsFoldedPositions") + " has " +
                           std::to_string(targetsFoldedPositions.size()) + " entries for " +
                           std::to_string(targets.size()) + " targets; the unmatched targets stay unfolded");
    unfoldedPositions.clear();
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::GameObject* target = targets[i].Get();
        // A missing target still gets an entry, so that unfoldedPositions keeps the same indices
        // as targets. The place has to be read before the folding below overwrites it.
        unfoldedPositions.push_back(target ? target->transform().localPosition() : glm::vec3(0.0f));
        const engine::GameObject* folded =
            i < targetsFoldedPositions.size() ? targetsFoldedPositions[i].Get() : nullptr;
        // The local position is copied as it is, so the marker and the target need the same parent
        // space.
        if (target && folded) target->transform().SetLocalPosition(folded->transform().localPosition());
    }
}

// Folding and unfolding are opposite quarter turns, so they have to alternate. Either one takes
// 1.0 s of delay plus 0.75 s of turning, which is the 1.75 s of TargetsPopDelay.
void TableCutSceneView::FoldTargetsContainer(bool fold) {
    if (engine::GameObject* container = targetsContainer.Get())
        engine::Tween::RotateAround(container, AxisY, fold ? -90.0f : 90.0f, 0.75f)
            .SetDelay(1.0f)
            .SetEase(engine::Ease::InQuad);
}

void TableCutSceneView::StartCutScene() {
    EnableDoorMasks(true);
    SoundEngine::PlaySound("LVL15_pendulumstartfloweropen");
    content::InvokeNamed(*this, "StartIdleRotators", 0.25f, &TableCutSceneView::StartIdleRotators);
    content::InvokeNamed(*this, "LiftPendulum", 2.5f, &TableCutSceneView::LiftPendulum);
    content::InvokeNamed(*this, "ToggleDoors", 3.0f, &TableCutSceneView::ToggleDoors);
    content::InvokeNamed(*this, "ShowTable", 3.0f, &TableCutSceneView::ShowTable);
    content::InvokeNamed(*this, "FoldMetalPieces", 4.25f, &TableCutSceneView::FoldMetalPieces);
    content::InvokeNamed(*this, "ToggleDoors", 5.5f, &TableCutSceneView::ToggleDoors);
    content::InvokeNamed(*this, "LowerPendulum", 5.5f, &TableCutSceneView::LowerPendulum);
    content::InvokeNamed(*this, "OnCutSceneComplete", PlanLength, &TableCutSceneView::OnCutSceneComplete);
}

void TableCutSceneView::StartIdleRotators() {
    for (const auto& ref : gearsRotators)
        if (IdleRotator* gear = ref.Get()) {
            gear->StartIdle();
            gear->SpeedUpToMax(0.0f);
        }
    SoundEngine::PlaySound("LVL15_pendulum_work_lp", 0.35f);
}

void TableCutSceneView::LiftPendulum() {
    if (engine::GameObject* p = pendulum.Get()) engine::Tween::MoveLocalY(p, 5.5f, 2.0f);
}

// The first call opens, sending the first door to z -1.6 and the others to 1.6. The second finds
// doorsOpen set and sends them all to 0.
void TableCutSceneView::ToggleDoors() {
    const bool opening = !doorsOpen;
    doorsOpen = true;
    for (size_t i = 0; i < doors.size(); ++i) {
        engine::GameObject* door = doors[i].Get();
        if (!door) continue;
        if (opening) engine::Tween::Cancel(*door);
        const float to = opening ? (i == 0 ? -1.6f : 1.6f) : 0.0f;
        engine::Tween::MoveLocalZ(door, to, 3.0f).SetEase(engine::Ease::OutQuad);
    }
}

void TableCutSceneView::ShowTable() {
    engine::GameObject* table = entireTable.Get();
    if (!table) return;
    // The start place is set while the table is still hidden, so it is not seen jumping there.
    // Only x changes.
    glm::vec3 p = table->transform().localPosition();
    p.x = 1.85f;
    table->transform().SetLocalPosition(p);
    table->SetActive(true);
    // The small tables and the hammer puzzle wait for this slide to end, so without a table this
    // step starts neither. The callback checks its Ref in case the view is gone by then.
    engine::Ref<TableCutSceneView> self(this);
    engine::Tween::MoveLocalX(table, -2.7f, 3.0f)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (TableCutSceneView* view = self.Get()) view->ExpandSmallTables();
        });
}

void TableCutSceneView::FoldMetalPieces() {
    if (engine::GameObject* container = metalPiecesContainer.Get())
        engine::Tween::MoveLocalY(container, 1.98f, 1.5f).SetEase(engine::Ease::OutQuad);
    for (size_t i = 0; i < metalPieces.size(); ++i)
        if (engine::GameObject* piece = metalPieces[i].Get())
            engine::Tween::RotateAround(piece, AxisX, i == 0 ? -30.0f : 30.0f, 1.5f)
                .SetEase(engine::Ease::OutQuad);
}

void TableCutSceneView::LowerPendulum() {
    if (engine::GameObject* p = pendulum.Get()) engine::Tween::MoveLocalY(p, pendulumYCache, 2.0f);
    // The wait equals the 2.0 s descent, so the gears stop as the pendulum arrives.
    content::InvokeNamed(*this, "StopIdleRotators", 2.0f, &TableCutSceneView::StopIdleRotators);
}

void TableCutSceneView::ExpandSmallTables() {
    for (const auto& ref : smallTables) {
        engine::GameObject* table = ref.Get();
        if (!table) continue;
        engine::Ref<TableCutSceneView> self(this);
        engine::Ref<engine::GameObject> tableRef(table);
        engine::Tween::RotateAround(table, AxisZ, -85.0f, 1.25f)
            .SetEase(engine::Ease::InQuad)
            .SetOwner(*this)
            .OnComplete([self, tableRef] {
                if (TableCutSceneView* view = self.Get()) view->MoveTableToOriginalPos(tableRef.Get());
            });
    }
    // Started once, outside the loop, so the hammer puzzle unfolds even with no small tables. At
    // 1.65 s the tables have finished their 1.25 s turn and are 0.4 s into their slide.
    content::InvokeNamed(*this, "ExpandHammerPuzzle", 1.65f, &TableCutSceneView::ExpandHammerPuzzle);
}

void TableCutSceneView::MoveTableToOriginalPos(engine::GameObject* table) {
    if (table) engine::Tween::MoveLocalX(table, -2.18f, 1.0f).SetEase(engine::Ease::OutQuad);
}

// The targets get their tweens before the container gets its turn, but their delay holds them
// until that turn is over.
void TableCutSceneView::ExpandHammerPuzzle() {
    // All targets spring out together.
    for (size_t i = 0; i < targets.size() && i < unfoldedPositions.size(); ++i)
        if (engine::GameObject* target = targets[i].Get())
            engine::Tween::MoveLocal(target, unfoldedPositions[i], 0.35f)
                .SetDelay(TargetsPopDelay)
                .SetEase(engine::Ease::OutBack);
    if (IdleRotator* holder = targetsRotator.Get()) {
        holder->StartIdle();
        holder->SpeedUpToMax(0.0f);
    }
    SoundEngine::PlaySound("LVL15_flower_work_lp", 0.35f);
    FoldTargetsContainer(false);
}

void TableCutSceneView::StopIdleRotators() {
    // This stops the gears in gearsRotators and their loop sound; the loop started by
    // ExpandHammerPuzzle plays on.
    for (const auto& ref : gearsRotators)
        if (IdleRotator* gear = ref.Get()) gear->StopIdle();
    SoundEngine::StopSound("LVL15_pendulum_work_lp");
}

void TableCutSceneView::OnCutSceneComplete() { EnableDoorMasks(false); }

// ---- registration ------------------------------------------------------------------------

void RegisterTableCutSceneView() {
    // The steps that InvokeNamed schedules are registered here under the same strings, so rename
    // both together.
    engine::ComponentRegistry::Instance()
        .Register<TableCutSceneView>("TableCutSceneView")
        .Inherit("View")
        .Field("gearsRotators", &TableCutSceneView::gearsRotators)
        .Field("targetsRotator", &TableCutSceneView::targetsRotator)
        .Field("pendulum", &TableCutSceneView::pendulum)
        .Field("doors", &TableCutSceneView::doors)
        .Field("doorMasks", &TableCutSceneView::doorMasks)
        .Field("entireTable", &TableCutSceneView::entireTable)
        .Field("smallTables", &TableCutSceneView::smallTables)
        .Field("targetsContainer", &TableCutSceneView::targetsContainer)
        .Field("targets", &TableCutSceneView::targets)
        .Field("targetsFoldedPositions", &TableCutSceneView::targetsFoldedPositions)
        .Field("metalPiecesContainer", &TableCutSceneView::metalPiecesContainer)
        .Field("metalPieces", &TableCutSceneView::metalPieces)
        .Operation("StartIdleRotators", &TableCutSceneView::StartIdleRotators)
        .Operation("LiftPendulum", &TableCutSceneView::LiftPendulum)
        .Operation("ToggleDoors", &TableCutSceneView::ToggleDoors)
        .Operation("ShowTable", &TableCutSceneView::ShowTable)
        .Operation("FoldMetalPieces", &TableCutSceneView::FoldMetalPieces)
        .Operation("LowerPendulum", &TableCutSceneView::LowerPendulum)
        .Operation("ExpandHammerPuzzle", &TableCutSceneView::ExpandHammerPuzzle)
        .Operation("StopIdleRotators", &TableCutSceneView::StopIdleRotators)
        .Operation("OnCutSceneComplete", &TableCutSceneView::OnCutSceneComplete);
}

}  // namespace game

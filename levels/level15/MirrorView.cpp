/*
 * Ties the picture in the mirror's pieces to the angle of the turning table. Init collects the
 * renderers and records the base offset, and Update then shifts the texture by the angle turned,
 * once mirrorAssembled is set. The table's events arrive separately and drive the rotation sound
 * and OnRotUpdate, which passes the seen hint on to the symbols lock.
 */
#include "levels/level15/MirrorView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/DragRotator.h"
#include "levels/level15/Level15Registrations.h"
#include "levels/level15/SymbolsLockPuzzle.h"

namespace game {

void MirrorView::Init() {
    View::Init();
    GetMaterials();
    if (DragRotator* table = tableRot.Get()) {
        // 25 degrees lies below HintMin, so the table does not start on the answer.
        table->targetAngle = StartAngle;
        if (engine::GameObject* mirror = entireMirror.Get())
            mirror->transform().SetParent(&table->gameObject().transform(), true);
    }
}

// Fills piecesMaterials and sets each picture's x offset to 1, keeping y from offsetCache. The
// offset is read back only after the loop, so offsetCache.x becomes 1; with no renderer found it
// keeps its earlier value.
void MirrorView::GetMaterials() {
    piecesMaterials.clear();
    for (const auto& ref : mirrorPieces) {
        engine::GameObject* piece = ref.Get();
        engine::MeshRenderer* renderer = piece ? piece->GetComponent<engine::MeshRenderer>() : nullptr;
        if (!renderer) continue;
        piecesMaterials.emplace_back(renderer);
        renderer->material.SetTextureOffset(PictureProperty, {1.0f, offsetCache.y});
    }
    if (!piecesMaterials.empty()) offsetCache = PictureOffset();
}

glm::vec2 MirrorView::PictureOffset() const {
    for (const auto& ref : piecesMaterials)
        if (const engine::MeshRenderer* r = ref.Get()) return r->material.GetTextureOffset(PictureProperty);
    return offsetCache;
}

void MirrorView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component || component != tableRot.Get()) return;
    if (evt == ComponentEventType::Update)
        OnRotUpdate();
    else if (evt == ComponentEventType::Stop)
        SoundEngine::PlaySound("LVL15_mirrortablerotateB");
}

void MirrorView::Update() {
    const DragRotator* table = tableRot.Get();
    if (!mirrorAssembled || !table) return;
    // prevAngle starts at 0 and is left alone until the mirror is assembled, so the first step
    // takes in the whole current angle and the sum equals currentAngle / 300. At 60 degrees
    // offsetX is 0.2 and the picture's x is 1 + 0.2 - 0.025 = 1.175.
    offsetX += (table->currentAngle - prevAngle) / DegreesPerWidth;
    for (const auto& ref : piecesMaterials)
        if (engine::MeshRenderer* r = ref.Get())
            r->material.SetTextureOffset(PictureProperty, {offsetCache.x + offsetX - 0.025f, offsetCache.y});
    prevAngle = table->currentAngle;
}

void MirrorView::OnRotUpdate() {
    DragRotator* table = tableRot.Get();
    // An unassembled mirror reveals nothing, even if the table passes through the window; hintSeen
    // makes the rest run once.
    if (hintSeen || !table || !mirrorAssembled) return;
    if (!(table->currentAngle > HintMin && table->currentAngle < HintMax)) return;
    hintSeen = true;
    table->hintEnabled = false;
    if (SymbolsLockPuzzle* lock = symbolsLockPuzzle.Get()) {
        // Set before UpdateSkip, which reads this flag to allow the skip and turn on the control
        // hints.
        lock->hintSeen = true;
        lock->UpdateSkip();
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MIRROR_HINT_SEEN);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMirrorView() {
    engine::ComponentRegistry::Instance()
        .Register<MirrorView>("MirrorView")
        .Inherit("View")
        .Field("tableRot", &MirrorView::tableRot)
        .Field("entireMirror", &MirrorView::entireMirror)
        .Field("mirrorPieces", &MirrorView::mirrorPieces)
        .Field("symbolsLockPuzzle", &MirrorView::symbolsLockPuzzle)
        .Field("offsetCache", &MirrorView::offsetCache);
}

}  // namespace game

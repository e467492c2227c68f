/*
 * Keeps the key untouchable until a flap is first pulled, then frees it once and for good. Init
 * prepares the locked state, and the first Start event swaps it for the open one, with pocket2Open
 * recording that this has happened.
 */
#include "levels/level04/PocketsView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level04/Level4Registrations.h"

namespace game {

namespace {

void Shut(DragRotator* flap) {
    if (!flap) return;
    // Input goes off before the flap is sent to its minimum angle, so the player can no longer
    // drag it away from there.
    flap->Enable(false);
    flap->targetAngle = flap->minAngle;
}

}  // namespace

void PocketsView::Init() {
    View::Init();
    if (Touchable* key = keyPickup.Get()) key->Enable(false);
    if (pocketsTop.size() > 1) Shut(pocketsTop[1].Get());
}

void PocketsView::ReceiveComponentEvent(BaseComponent*, ComponentEventType evt, const Payload&) {
    // Once pocket2Open is set later drags stop here, so the sound and the analytics event happen
    // once.
    if (evt != ComponentEventType::Start || pocket2Open) return;
    // The pocket gives way at the first pull on its flap, however short.
    pocket2Open = true;
    if (!pocketsTop.empty()) Shut(pocketsTop[0].Get());
    if (Touchable* key = keyPickup.Get()) key->Enable(true);
    SoundEngine::PlaySound("LVL4_openpocket");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::POCKET_WITH_KEY_OPEN);
}

// ---- registration ------------------------------------------------------------------------

void RegisterPocketsView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<PocketsView>("PocketsView")
        .Inherit("View")
        .Field("keyPickup", &PocketsView::keyPickup)
        .Field("pocketsTop", &PocketsView::pocketsTop);
}

}  // namespace game

/*
 * Turns one Action event from the hammer target into a timed break. The hammer appears, both
 * animations start and the level is locked, then two delayed calls shake the camera at the hit and
 * clear the beam away at the end. The hammer stays hidden from Init until that event.
 */
#include "levels/level03/WoodenBeamView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void WoodenBeamView::Init() {
    View::Init();
    level3::Show(hammer, false);
}

void WoodenBeamView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    // A null component is refused first, since it would equal an unset hammerTarget.
    if (!component || component != hammerTarget.Get() || evt != ComponentEventType::Action) return;
    level3::Show(hammer, true);
    level3::PlayAnimation(hammer);
    level3::PlayAnimation(objectsContainer);
    // The lock gets the same 3 s as the OnBeamBroken delay, so the two must change together.
    if (Level* l = level.Get()) l->Lock(true, BreakTime);
    // Sound and shake share HitTime, so both fall at 1.75 s, which leaves 1.25 s of breaking
    // motion before the pieces are hidden.
    SoundEngine::PlaySound("LVL3_hammerhit", 1.0f, HitTime);
    content::InvokeNamed(*this, "ShakeOnHit", HitTime, &WoodenBeamView::ShakeOnHit);
    content::InvokeNamed(*this, "OnBeamBroken", BreakTime, &WoodenBeamView::OnBeamBroken);
}

void WoodenBeamView::ShakeOnHit() {
    if (Level* l = level.Get()) l->Shake(1.0f, 0.5f, true);
}

void WoodenBeamView::OnBeamBroken() {
    OnAction();
    level3::Show(objectsContainer, false);
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterWoodenBeamView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<WoodenBeamView>("WoodenBeamView")
        .Inherit("View")
        .Field("hammerTarget", &WoodenBeamView::hammerTarget)
        .Field("hammer", &WoodenBeamView::hammer)
        .Field("objectsContainer", &WoodenBeamView::objectsContainer)
        .Operation("ShakeOnHit", &WoodenBeamView::ShakeOnHit)
        .Operation("OnBeamBroken", &WoodenBeamView::OnBeamBroken);
}

}  // namespace game

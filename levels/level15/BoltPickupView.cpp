/*
 * Runs a box whose lid is dragged open to release two pickups, a gem and a scroll. Update events
 * from the lid lead to OnCoverUpdate, which past the threshold finishes the swing, starts the
 * sparkle and schedules EnableGemPickup. Events from the pickups raise itemsCollected, and at two
 * the view is switched off through the level.
 */
#include "levels/level15/BoltPickupView.h"

#include "core/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

// OnCoverUpdate ignores a lid whose minAngle is 0, so a missing limit would leave the box closed
// for good.
void BoltPickupView::OnLoaded() {
    if (const DragRotator* r = coverRot.Get()) content::CheckLimit(*this, "coverRot.minAngle", r->minAngle);
}

void BoltPickupView::Init() {
    View::Init();
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
}

void BoltPickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    if (component == coverRot.Get()) {
        // The type is tested inside the branch so that other events from the lid end here and are
        // never taken for a collected item.
        if (evt == ComponentEventType::Update) OnCoverUpdate();
    } else if (component == gemPickup.Get() || component == scrollPickup.Get()) {
        // Counts events from either pickup without looking at their type or at which of the two
        // sent them.
        ++itemsCollected;
    }
    if (itemsCollected == 2) DisableView();
}

void BoltPickupView::OnCoverUpdate() {
    DragRotator* lid = coverRot.Get();
    // The lid opens the negative way: with a minAngle of -100 the threshold lies at about -35, so
    // a target of -34 does nothing and -36 opens it. After the first time coverOpen ends the call
    // here.
    if (!lid || coverOpen || lid->minAngle == 0.0f || !(lid->targetAngle < lid->minAngle * OpenShare)) return;
    coverOpen = true;
    lid->Enable(false, true);
    // The rotator swings the lid on to its limit after the drag has been switched off.
    lid->targetAngle = lid->minAngle;
    content::InvokeNamed(*this, "EnableGemPickup", 0.1f, &BoltPickupView::EnableGemPickup);
    SoundEngine::PlaySound("LVL15_openwoodenbox");
    if (engine::ParticleSystem* sparkle = gemParticles.Get()) sparkle->Play();
}

// Runs a moment after the lid is released. Each pickup is tested on its own, so one that is gone
// does not keep the other locked.
void BoltPickupView::EnableGemPickup() {
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
    if (Touchable* scroll = scrollPickup.Get()) scroll->Enable(true);
}

void BoltPickupView::DisableView() {
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterBoltPickupView() {
    engine::ComponentRegistry::Instance()
        .Register<BoltPickupView>("BoltPickupView")
        .Inherit("View")
        .Field("coverRot", &BoltPickupView::coverRot)
        .Field("gemPickup", &BoltPickupView::gemPickup)
        .Field("scrollPickup", &BoltPickupView::scrollPickup)
        .Field("gemParticles", &BoltPickupView::gemParticles)
        .Operation("EnableGemPickup", &BoltPickupView::EnableGemPickup);
}

}  // namespace game

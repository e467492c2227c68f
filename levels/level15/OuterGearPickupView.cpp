/*
 * Runs the box as a chain in which each step unlocks the next. Init disables the lid and the gem,
 * an event from the gear enables the lid, and the lid's Update events lead to OnCoverUpdate. Once
 * the lid is past half its range it is taken out of the player's hands, and the gem is enabled
 * after a short delay.
 */
#include "levels/level15/OuterGearPickupView.h"

#include "core/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void OuterGearPickupView::OnLoaded() {
    // The limit matters because OnCoverUpdate ignores a lid whose minAngle is 0, and the gem would
    // stay disabled.
    if (const DragRotator* r = coverRot.Get()) content::CheckLimit(*this, "coverRot.minAngle", r->minAngle);
}

void OuterGearPickupView::Init() {
    View::Init();
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
    if (DragRotator* lid = coverRot.Get()) lid->Enable(false);
}

void OuterGearPickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                const Payload&) {
    if (!component) return;
    // The event type is not tested, so whatever the gear sends enables the lid.
    if (component == gearPickup.Get()) {
        if (DragRotator* lid = coverRot.Get()) lid->Enable(true);
    } else if (component == coverRot.Get() && evt == ComponentEventType::Update) {
        OnCoverUpdate();
    }
}

void OuterGearPickupView::OnCoverUpdate() {
    DragRotator* lid = coverRot.Get();
    // The lid opens towards negative angles: with a minAngle of -90 the threshold is -45, so a
    // target of -50 opens it and exactly -45 does not. coverOpen keeps later updates from
    // repeating the sound and particles.
    if (!lid || coverOpen || lid->minAngle == 0.0f || !(lid->targetAngle < lid->minAngle * OpenShare)) return;
    coverOpen = true;
    lid->Enable(false, true);
    // Sends the lid on to its limit from wherever the drag left it.
    lid->targetAngle = lid->minAngle;
    content::InvokeNamed(*this, "EnableGemPickup", 0.2f, &OuterGearPickupView::EnableGemPickup);
    SoundEngine::PlaySound("LVL15_openwoodenbox");
    if (engine::ParticleSystem* sparkle = gemParticles.Get()) sparkle->Play();
}

void OuterGearPickupView::EnableGemPickup() {
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterOuterGearPickupView() {
    engine::ComponentRegistry::Instance()
        .Register<OuterGearPickupView>("OuterGearPickupView")
        .Inherit("View")
        .Field("gearPickup", &OuterGearPickupView::gearPickup)
        .Field("coverRot", &OuterGearPickupView::coverRot)
        .Field("gemPickup", &OuterGearPickupView::gemPickup)
        .Field("gemParticles", &OuterGearPickupView::gemParticles)
        .Operation("EnableGemPickup", &OuterGearPickupView::EnableGemPickup);
}

}  // namespace game

/*
 * Runs a compartment whose lid opens toward a negative limit and then releases a gem. The lid's
 * events reach OnCoverUpdate until coverOpen is set; from there the lid finishes its swing alone
 * and EnablePickup follows after a delay, unlocking the gem and starting its particles. An event
 * from the gem switches the view and its spot off through the level.
 */
#include "levels/level14/SecretGemCompartmentView.h"

#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

// A minAngle of 0 would keep the lid shut for good, as OnCoverUpdate returns early on it.
void SecretGemCompartmentView::OnLoaded() {
    if (const DragRotator* r = coverRot.Get()) content::CheckLimit(*this, "coverRot.minAngle", r->minAngle);
}

void SecretGemCompartmentView::Init() {
    View::Init();
    // The reference may be empty, so it is tested here as well as in EnablePickup.
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
}

void SecretGemCompartmentView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                     const Payload&) {
    if (!component) return;
    // Once coverOpen is set, lid events fall through to the second test, match nothing there and
    // are dropped.
    if (component == coverRot.Get() && !coverOpen) {
        OnCoverUpdate();
    } else if (component == gemPickup.Get()) {
        if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    }
}

void SecretGemCompartmentView::OnCoverUpdate() {
    DragRotator* lid = coverRot.Get();
    // The signs are reversed because the lid turns the negative way. With a minAngle of -100 the
    // threshold is -50: a target of -50 does nothing, -51 opens the lid. The limit has to be
    // negative, since with 100 a lid resting at 0 would already be below the threshold of 50.
    if (!lid || lid->minAngle == 0.0f || !(lid->targetAngle < lid->minAngle * OpenShare)) return;
    coverOpen = true;
    lid->Enable(false, true);
    // Moves the target only, leaving the rotator to swing the lid from where the drag ended.
    lid->targetAngle = lid->minAngle;
    content::InvokeNamed(*this, "EnablePickup", PickupDelay, &SecretGemCompartmentView::EnablePickup);
    SoundEngine::PlaySound("LVL14_openball");
}

void SecretGemCompartmentView::EnablePickup() {
    // The gem is gone when an earlier play collected it; the open ball then stays empty.
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
    if (engine::ParticleSystem* sparkle = gemParticles.Get()) Utils::ActivateParticle(sparkle, true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterSecretGemCompartmentView() {
    engine::ComponentRegistry::Instance()
        .Register<SecretGemCompartmentView>("SecretGemCompartmentView")
        .Inherit("View")
        .Field("coverRot", &SecretGemCompartmentView::coverRot)
        .Field("gemPickup", &SecretGemCompartmentView::gemPickup)
        .Field("gemParticles", &SecretGemCompartmentView::gemParticles)
        .Operation("EnablePickup", &SecretGemCompartmentView::EnablePickup);
}

}  // namespace game

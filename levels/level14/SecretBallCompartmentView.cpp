/*
 * Runs a compartment whose lid is dragged open to give access to a pickup. Init locks the pickup,
 * and events from the lid lead to OnCoverUpdate, which takes over once the drag is past the
 * threshold. That sets coverOpen, drives the lid to its limit and schedules EnablePickup. An event
 * from the pickup itself then switches the view and its spot off through the level.
 */
#include "levels/level14/SecretBallCompartmentView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

// The limit is checked at load because OnCoverUpdate gives up on a maxAngle of 0, and the lid
// would then never open.
void SecretBallCompartmentView::OnLoaded() {
    if (const DragRotator* r = coverRot.Get()) content::CheckLimit(*this, "coverRot.maxAngle", r->maxAngle);
}

void SecretBallCompartmentView::Init() {
    View::Init();
    // Stays locked until EnablePickup, so the item cannot be taken through a closed lid.
    if (Touchable* pickup = screwdriverPickup.Get()) pickup->Enable(false);
}

// The event type is ignored; only the sender counts. The null test comes first because a null
// sender would otherwise equal a reference that is unset.
void SecretBallCompartmentView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                      const Payload&) {
    if (!component) return;
    if (component == coverRot.Get() && !coverOpen) {
        OnCoverUpdate();
    } else if (component == screwdriverPickup.Get()) {
        if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    }
}

void SecretBallCompartmentView::OnCoverUpdate() {
    DragRotator* lid = coverRot.Get();
    // With a maxAngle of 100 the lid must be dragged beyond 50: a target of 50 does nothing, 51
    // opens it. The zero test matters because any positive target would pass against a limit of 0.
    if (!lid || lid->maxAngle == 0.0f || !(lid->targetAngle > lid->maxAngle * OpenShare)) return;
    // Set before anything else, so that later lid events, including those from the lid's own
    // swing, cannot start the opening again.
    coverOpen = true;
    lid->Enable(false, true);
    // Only the target is set; the rotator carries the lid the rest of the way, with the player's
    // drag already switched off.
    lid->targetAngle = lid->maxAngle;
    content::InvokeNamed(*this, "EnablePickup", PickupDelay, &SecretBallCompartmentView::EnablePickup);
    SoundEngine::PlaySound("LVL14_openball");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::SCREWDRIVER_COMPARTMENT_OPEN);
}

void SecretBallCompartmentView::EnablePickup() {
    if (Touchable* pickup = screwdriverPickup.Get()) pickup->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterSecretBallCompartmentView() {
    engine::ComponentRegistry::Instance()
        .Register<SecretBallCompartmentView>("SecretBallCompartmentView")
        .Inherit("View")
        .Field("coverRot", &SecretBallCompartmentView::coverRot)
        .Field("screwdriverPickup", &SecretBallCompartmentView::screwdriverPickup)
        .Operation("EnablePickup", &SecretBallCompartmentView::EnablePickup);
}

}  // namespace game

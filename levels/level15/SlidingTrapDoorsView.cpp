/*
 * Opens two floor flaps independently and releases the gear once both are open. Events from a flap
 * lead to its own update method, which checks the push against a small share of the range, then
 * disables the flap and sends it to its limit. The two open flags are shared, so whichever flap
 * comes second enables the gear. An event from the gear closes the view.
 */
#include "levels/level15/SlidingTrapDoorsView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void SlidingTrapDoorsView::OnLoaded() {
    // A limit of 0 matters here: the update methods return early on it, so that flap would never
    // count as open.
    if (const Rotator* r = doorLeft.Get()) content::CheckLimit(*this, "doorLeft.maxAngle", r->maxAngle);
    if (const Rotator* r = doorRight.Get()) content::CheckLimit(*this, "doorRight.minAngle", r->minAngle);
}

void SlidingTrapDoorsView::Init() {
    View::Init();
    if (Touchable* gear = gearPickup.Get()) gear->Enable(false);
}

void SlidingTrapDoorsView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                 const Payload&) {
    if (!component) return;
    // Flaps and gear are told apart by the sender alone; the event type plays no part.
    if (component == doorRight.Get())
        OnRightDoorUpdate();
    else if (component == doorLeft.Get())
        OnLeftDoorUpdate();
    else if (component == gearPickup.Get())
        DisableView();
}

void SlidingTrapDoorsView::OnRightDoorUpdate() {
    Rotator* flap = doorRight.Get();
    if (!flap || doorRightOpen || flap->minAngle == 0.0f) return;
    // The right flap opens towards negative angles, so "past" means smaller: with a minAngle of
    // -90 the threshold is -6.75, and a target of -7 opens it.
    if (!(flap->targetAngle < flap->minAngle * OpenShare)) return;
    doorRightOpen = true;
    flap->Enable(false, true);
    flap->targetAngle = flap->minAngle;
    // The left flap may already be open; if not, OnLeftDoorUpdate enables the gear later.
    if (doorLeftOpen)
        if (Touchable* gear = gearPickup.Get()) gear->Enable(true);
    SoundEngine::PlaySound("LVL15_openroundgrille");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::FLOOR_DOOR2_OPEN);
}

void SlidingTrapDoorsView::OnLeftDoorUpdate() {
    Rotator* flap = doorLeft.Get();
    if (!flap || doorLeftOpen || flap->maxAngle == 0.0f) return;
    // The mirror case with a positive limit: a maxAngle of 90 gives a threshold of 6.75.
    if (!(flap->targetAngle > flap->maxAngle * OpenShare)) return;
    // Set at the first crossing, so later events from this flap neither replay the sound nor track
    // the opening again.
    doorLeftOpen = true;
    flap->Enable(false, true);
    flap->targetAngle = flap->maxAngle;
    if (doorRightOpen)
        if (Touchable* gear = gearPickup.Get()) gear->Enable(true);
    SoundEngine::PlaySound("LVL15_openroundgrille");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::FLOOR_DOOR1_OPEN);
}

void SlidingTrapDoorsView::DisableView() {
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterSlidingTrapDoorsView() {
    engine::ComponentRegistry::Instance()
        .Register<SlidingTrapDoorsView>("SlidingTrapDoorsView")
        .Inherit("View")
        .Field("doorLeft", &SlidingTrapDoorsView::doorLeft)
        .Field("doorRight", &SlidingTrapDoorsView::doorRight)
        .Field("gearPickup", &SlidingTrapDoorsView::gearPickup);
}

}  // namespace game

/*
 * Tracks the drive shaft and the scroll and shuts the view and its spot when both are gone. Taking
 * the shaft also tells the side mechanism. Both pickups end in CheckEmpty, so they can be taken in
 * either order.
 */
#include "levels/level01/GearPickupView.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/SideMachanismView.h"

namespace game {

void GearPickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == gearPickup.Get()) {
        gearCollected = true;
        if (SideMachanismView* side = sideMechanismView.Get()) {
            // The flag goes first so that the hints are refreshed with the shaft already counted.
            side->driveShaftCollected = true;
            side->UpdateHints();
        }
        CheckEmpty();
    } else if (component == scrollPickup.Get()) {
        OnScrollCollected();
    }
}

void GearPickupView::OnScrollCollected() {
    // While the scroll's event is handled the reference still points at it, so this flag has to
    // tell CheckEmpty that it is taken.
    scrollIsCollected = true;
    CheckEmpty();
}

// Shaft first with the scroll still there: the second condition returns, and the scroll's event
// closes the view. Scroll first: the missing shaft returns, and the shaft's event closes it.
void GearPickupView::CheckEmpty() {
    // A scroll taken on an earlier play is gone from the shelf: only the shaft is left to take.
    if (!gearCollected || (!scrollIsCollected && scrollPickup)) return;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterGearPickupView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<GearPickupView>("GearPickupView")
        .Inherit("View")
        .Field("sideMechanismView", &GearPickupView::sideMechanismView)
        .Field("gearPickup", &GearPickupView::gearPickup)
        .Field("scrollPickup", &GearPickupView::scrollPickup)
        .Operation("OnScrollCollected", &GearPickupView::OnScrollCollected);
}

}  // namespace game

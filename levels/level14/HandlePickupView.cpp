/*
 * Reacts to two pickups in turn: an event from the handle's, whatever its type, enables the gem,
 * and one from the gem's closes this view together with its spot.
 */
#include "levels/level14/HandlePickupView.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void HandlePickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // A null sender would otherwise match a pickup reference that is unset, and could so close the
    // view.
    if (!component) return;
    if (component == handlePickup.Get()) {
        // Gone when an earlier play collected it: the niche then stays open and empty.
        if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
    } else if (component == gemPickup.Get()) {
        if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterHandlePickupView() {
    engine::ComponentRegistry::Instance()
        .Register<HandlePickupView>("HandlePickupView")
        .Inherit("View")
        .Field("handlePickup", &HandlePickupView::handlePickup)
        .Field("gemPickup", &HandlePickupView::gemPickup);
}

}  // namespace game

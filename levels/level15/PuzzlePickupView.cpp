/*
 * Waits for an event from the pickup and then has the level disable this view together with its
 * spot.
 */
#include "levels/level15/PuzzlePickupView.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

// The event type is ignored: whatever the pickup sends closes the view, while events from other
// components, or from none, do nothing.
void PuzzlePickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component || component != puzzlePickup.Get()) return;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterPuzzlePickupView() {
    engine::ComponentRegistry::Instance()
        .Register<PuzzlePickupView>("PuzzlePickupView")
        .Inherit("View")
        .Field("puzzlePickup", &PuzzlePickupView::puzzlePickup);
}

}  // namespace game

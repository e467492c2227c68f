/*
 * Makes the gem touchable only after the gas bottle in front of it is taken, and shuts the view
 * and its spot once nothing is left to take.
 */
#include "levels/level01/GasBottleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

// The gem is blocked only while there is a bottle; on a shelf without one it keeps its state and
// can be taken directly.
void GasBottleView::Init() {
    View::Init();
    // The bottle stands in front of the gem.
    if (gasBottlePickup.Get())
        if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
}

void GasBottleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == gasBottlePickup.Get()) {
        // A gem still present keeps the view open, and its own event closes it later. Without a
        // gem the bottle was the last item, so the view closes now.
        if (Touchable* gem = gemPickup.Get())
            gem->Enable(true);
        else if (Level* l = level.Get())
            l->EnableViewAndSpot(this, false);  // the gem was taken on an earlier play
    } else if (component == gemPickup.Get()) {
        if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterGasBottleView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<GasBottleView>("GasBottleView")
        .Inherit("View")
        .Field("gasBottlePickup", &GasBottleView::gasBottlePickup)
        .Field("gemPickup", &GasBottleView::gemPickup);
}

}  // namespace game

/*
 * Closes the hammer's view and its spot as soon as the pickup reports Action.
 */
#include "levels/level03/HammerView.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void HammerView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    // The null test comes first: an unset hammerPickup also gives null, and a null component would
    // then pass as the pickup.
    if (!component || component != hammerPickup.Get() || evt != ComponentEventType::Action) return;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterHammerView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<HammerView>("HammerView")
        .Inherit("View")
        .Field("hammerPickup", &HammerView::hammerPickup);
}

}  // namespace game

/*
 * Sorts component events into two cases: the pickup's event reports the action and disables this
 * view in the level, while a brick's event throws the brick and counts it. The count only triggers
 * the analytics event and does not hold back the pickup.
 */
#include "levels/level02/DebrisView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level02/FlyingObject.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void DebrisView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == pickupTap.Get()) {
        OnAction();
        if (Level* l = level.Get()) l->EnableView(id, false);
        return;
    }
    FlyingObject* brick = component->gameObject().GetComponent<FlyingObject>();
    // A brick already marked as thrown is skipped, so another tap on it does not raise the count.
    if (!brick || brick->thrown) return;
    brick->Throw(arMode);
    SoundEngine::PlaySound("LVL2_thorwbrick");
    ++bricksRemoved;
    // Equality sends the event once, on the third brick.
    if (bricksRemoved == BrickCount)
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::BRICK_OBSTACLES_REMOVED);
}

// ---- registration ------------------------------------------------------------------------

void RegisterDebrisView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DebrisView>("DebrisView").Inherit("View").Field("pickupTap", &DebrisView::pickupTap);
}

}  // namespace game

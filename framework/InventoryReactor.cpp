#include "framework/InventoryReactor.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Inventory.h"
#include "framework/LevelServices.h"

namespace game {

void InventoryReactor::OnEnable() {
    inventoryEvents = EventManager::OnInventoryEvent.Subscribe(this, &InventoryReactor::OnInventoryEvent);
}

void InventoryReactor::OnDisable() { inventoryEvents.Release(); }

void InventoryReactor::OnInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item) {
    if (type != eventType || !item || item->type != itemId) return;
    DispatchEvent(ComponentEventType::Action);
    // The dispatch has told the level already (once a view has initialised this reactor); this
    // explicit word ends a hint pointing here even for a reactor no view initialised.
    if (LevelServices* level = LevelServices::Current()) level->HintEvent(this);
}

// ---- registration ------------------------------------------------------------------------

void RegisterInventoryReactor() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<InventoryReactor>("InventoryReactor")
        .Inherit("BaseComponent")
        .Field("eventType", &InventoryReactor::eventType)
        .Field("itemId", &InventoryReactor::itemId);
}

}  // namespace game

#pragma once
// Sends Action when a given inventory event happens to a given item type, for example when
// the player starts dragging a particular item, and tells the level it acted so a hint that
// points at it ends. It listens while its object is enabled, whatever its own switch says,
// and reacts any number of times.
#include <string>

#include "core/EventManager.h"
#include "framework/BaseComponent.h"

namespace game {

class InventoryReactor : public BaseComponent {
public:
    // Scene data.
    EventManager::InventoryEventType eventType = EventManager::InventoryEventType::Select;
    std::string itemId;  // the item type it waits for

    void OnEnable() override;
    void OnDisable() override;

    void OnInventoryEvent(EventManager::InventoryEventType type, InventoryItem* item);

private:
    EventSubscription inventoryEvents;
};

}  // namespace game

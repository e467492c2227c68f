#include "framework/Inventory.h"

#include <algorithm>

#include "core/EventManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/FrameworkServices.h"
#include "framework/Touchable.h"

namespace game {

void Inventory::Init() {
    instance = this;
    InventoryServices::SetCurrent(this, this);
    gameObject().SetActive(true);
}

void Inventory::CollectItem(const std::string& itemType, glm::vec3, bool, bool) {
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) {
        items.push_back(std::make_unique<InventoryItem>());
        item = items.back().get();
        item->type = itemType;
    }
    FrameworkServices::TrackCustomEvent("CollectItem_" + itemType, 0);
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Collect, item);
    // No fly-in: the item is on the bar at once.
    ++item->quantity;
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::CollectComplete, item);
}

InventoryItem* Inventory::GetItemOfType(const std::string& itemType) const {
    if (itemType.empty() || itemType == "none") return nullptr;
    for (const auto& item : items)
        if (item->type == itemType) return item.get();
    return nullptr;
}

std::string Inventory::GetSelectedItemType() const { return selectedItem ? selectedItem->type : std::string("none"); }

void Inventory::RemoveItemOfType(const std::string& itemType) {
    while (InventoryItem* item = GetItemOfType(itemType)) RemoveItem(item);
}

void Inventory::RemoveItem(InventoryItem* item) {
    if (!item) return;
    DeselectItem();
    items.erase(std::remove_if(items.begin(), items.end(), [item](const auto& held) { return held.get() == item; }),
                items.end());
}

void Inventory::Clear() {
    while (!items.empty()) RemoveItem(items.front().get());
}

void Inventory::DeselectItem() {
    if (!selectedItem) return;
    InventoryItem* item = selectedItem;
    selectedItem = nullptr;
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Deselect, item);
}

void Inventory::ActivateItem(const std::string& itemType, bool flag) {
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) return;
    if (flag && item == selectedItem) return;
    item->active = flag;
}

bool Inventory::DropItem(const std::string& itemType, glm::vec2 screenPoint) {
    InventoryItem* item = GetItemOfType(itemType);
    if (!item) {
        engine::Log::Warning("Inventory: no " + itemType + " to drop");
        return false;
    }
    // The drag: the item is selected and stops pulsing.
    selectedItem = item;
    item->active = false;
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Select, item);

    Touchable* target = nullptr;
    engine::Camera* camera = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (camera && physics) {
        const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
        if (const auto hit = physics->Raycast(ray.origin, ray.direction, DropRayLength))
            if (hit->collider) {
                auto* touchable = hit->collider->gameObject().GetComponent<Touchable>();
                if (touchable && touchable->touchableType == Touchable::TouchableType::UseTarget &&
                    touchable->isEnabled &&
                    std::find(touchable->itemId.begin(), touchable->itemId.end(), itemType) != touchable->itemId.end())
                    target = touchable;
            }
    }

    if (!target) {
        selectedItem = nullptr;
        EventManager::FireInventoryEvent(EventManager::InventoryEventType::Drop, item);
        return false;
    }
    // The target's listeners read the type through GetSelectedItemType during the use.
    target->itemUsed = itemType;
    const bool consumes = target->removeUsedItem;
    target->UseDroppedItem();
    selectedItem = nullptr;
    // A listener may have taken the item off the bar already.
    item = GetItemOfType(itemType);
    EventManager::FireInventoryEvent(EventManager::InventoryEventType::Drop, item);
    if (consumes && (item = GetItemOfType(itemType))) {
        if (--item->quantity <= 0) RemoveItemOfType(itemType);
    }
    return true;
}

void Inventory::OnDestroy() {
    if (instance == this) instance = nullptr;
    InventoryServices::ClearCurrent(this);
}

}  // namespace game

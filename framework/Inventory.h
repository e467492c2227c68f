#pragma once
// The inventory bar of the heads-up display: the item types the player has picked up, each
// with its stack count, the item being dragged or used, and the hint pulse of an item. A
// drop of an item on a use target in the room or a view goes through here.
//
// This is the bar's bookkeeping without its slots and pictures: items arrive at once (no
// fly-in) and a drop is made with DropItem at a screen point.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "framework/LevelServices.h"

namespace game {

// One item type on the bar, with its stack count.
class InventoryItem {
public:
    std::string type;
    int quantity = 0;
    bool active = false;  // the hint pulse is running
};

class Inventory : public engine::Component, public InventoryServices {
public:
    static inline Inventory* instance = nullptr;

    // Makes this the live bar and shows it.
    void Init();

    // Adds one item of the type (a new entry, or one more on its stack); announces Collect and
    // CollectComplete. startPosition is where the picture would fly in from (canvas units);
    // the two flags change nothing. The item is GetItemOfType(itemType) afterwards.
    void CollectItem(const std::string& itemType, glm::vec3 startPosition, bool instant = false,
                     bool combine = false) override;
    InventoryItem* GetItemOfType(const std::string& itemType) const;
    bool HaveItemOfType(const std::string& itemType) const { return GetItemOfType(itemType) != nullptr; }
    // The type of the item being dragged or used, "none" when there is none.
    std::string GetSelectedItemType() const override;
    // Removes the whole stack of that type; nothing when none is held.
    void RemoveItemOfType(const std::string& itemType) override;
    void RemoveItem(InventoryItem* item);
    void Clear();
    // Announces Deselect and forgets the selected item, when there is one.
    void DeselectItem();
    // Starts or stops the hint pulse of the held item of that type; starting does nothing for
    // the item being dragged.
    void ActivateItem(const std::string& itemType, bool flag);

    // The player drags the item of this type out of the bar and lets go at a screen point: a
    // ray from the main camera takes the first collider within 100 units; an enabled use target
    // there that accepts the type uses it (one is taken off the stack when the target consumes
    // items), anything else sends the item back. Drop is announced either way. False when no
    // such item is held or nothing used it.
    bool DropItem(const std::string& itemType, glm::vec2 screenPoint);

    int Count() const { return static_cast<int>(items.size()); }
    const std::vector<std::unique_ptr<InventoryItem>>& Items() const { return items; }

    void OnDestroy() override;

    static constexpr float DropRayLength = 100.0f;

private:
    std::vector<std::unique_ptr<InventoryItem>> items;
    InventoryItem* selectedItem = nullptr;
};

}  // namespace game

#pragma once
// What the inventory tests share: a test base that boots the game headless on the inventory
// fixture (title scene first, then the workshop level through the level flow), a log of the
// inventory and view events in the order they came, and small readers of the bar.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "tests/harness/Harness.h"

namespace game {
class Inventory;
class InventoryItem;
class Level;
class Slot;
}  // namespace game

namespace inventorytest {

// Inventory and view events as "<family> <type> <data>", e.g. "inventory Select Gear16",
// "view Action Gear16"; with the type the bar reports as selected while each view event ran.
class EventLog {
public:
    EventLog();
    std::vector<std::string> lines;
    std::vector<std::string> selectedDuringViewEvents;
    void Clear() {
        lines.clear();
        selectedDuringViewEvents.clear();
    }
    // The lines about one item type (inventory events) or with that data (view events).
    std::vector<std::string> About(const std::string& itemType) const;
    int Count(const std::string& line) const;

private:
    void OnInventory(game::EventManager::InventoryEventType type, game::InventoryItem* item);
    void OnView(game::EventManager::ViewEventType type, game::View* view, const game::Payload& data);
    game::EventSubscription inventory;
    game::EventSubscription view;
};

// Every static of the game's services back to the state at process start.
void ResetGameState();

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Boots to the fixture level and waits until play has started and the fly-in is over.
    void BootToPlay();

    game::Level* level() const;
    game::Inventory* bar() const;
    game::InventoryItem* Item(const std::string& type) const;
    game::Slot* SlotOf(const std::string& type) const;
    // The slot at a place of the bar.
    game::Slot* SlotAt(int place) const;
    engine::GameObject* Find(const std::string& path) const { return h->Find(path); }
    template <class T>
    T* Get(const std::string& path) const {
        return h->Get<T>(path);
    }

    // Taps an object and runs a frame; fails the test when it is not on the screen.
    void Tap(const std::string& path);
    // Opens a view by tapping its room spot and waits until the camera has come to rest.
    void EnterView(const std::string& spotPath);
    // Back to the room.
    void LeaveView();
    // The screen centre of an item's picture on its slot.
    glm::vec2 PictureAt(const std::string& type) const;
    // A screen point over the room where the ray meets nothing.
    glm::vec2 EmptyScreenPoint() const;
    // The three parts of a drag through the real pointer.
    void PressAt(glm::vec2 p) { h->PressAt(p); }
    void MoveTo(glm::vec2 p, int frames = 10);
    void ReleaseAt(glm::vec2 p);

    // The text of a slot's quantity and tooltip.
    std::string QuantityText(const game::Slot& slot) const;
    std::string TooltipText(const game::Slot& slot) const;
    float TooltipAlpha(const game::Slot& slot) const;
    float PlateAlpha(const game::Slot& slot) const;

    std::unique_ptr<harness::Harness> h;
    std::unique_ptr<EventLog> events;
    glm::vec2 pointer{0.0f};
};

}  // namespace inventorytest

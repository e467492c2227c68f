// The inventory bar with its slots and items, the hint arrow, the attention pulse of the
// heads-up buttons and the gauge needle, as scene files name them.
#include "framework/FrameworkRegistrations.h"
#include "framework/Inventory.h"

namespace game {

void RegisterInventoryComponents() {
    RegisterInventory();
    RegisterSlot();
    RegisterInventoryItem();
    RegisterHintArrow();
    RegisterAttractAttention();
    RegisterPressureArrow();
}

}  // namespace game

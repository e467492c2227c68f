#include "levels/level13/RegisterLevel13Components.h"

#include "levels/level13/Level13Registrations.h"

namespace game {

void RegisterLevel13Components() {
    // One call a component type of the room, bases first.
    RegisterLevel13();
    RegisterShipControl();
    RegisterShipInnerView();
    RegisterFishView();
    RegisterKrakenHitPoint();
    RegisterArrowsControlsView();
    RegisterArrowsSlotView();
    RegisterArrowBarrelView();
    RegisterMechanismBarrelView();
    RegisterMechanismView();
    RegisterShipView();
    RegisterDoorLockView13();
}

}  // namespace game

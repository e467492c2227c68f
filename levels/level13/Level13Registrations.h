#pragma once
// The registration of level 13's components, one function a component type, each defined in the
// type's own source file. RegisterLevel13Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel13();
void RegisterShipControl();
void RegisterShipInnerView();
void RegisterFishView();
void RegisterKrakenHitPoint();
void RegisterArrowsControlsView();
void RegisterArrowsSlotView();
void RegisterArrowBarrelView();
void RegisterMechanismBarrelView();
void RegisterMechanismView();
void RegisterShipView();
void RegisterDoorLockView13();

}  // namespace game

#pragma once
// The registration of level 3's components, one function a component type, each defined in the
// type's own source file. RegisterLevel3Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterSliderFurnaceTile();
void RegisterFurnacePuzzleBlocker();
void RegisterFurnacePuzzleTile();
void RegisterFurnacePuzzle();
void RegisterBackDoorsView();
void RegisterSideContainersView();
void RegisterSignHintView();
void RegisterHammerView();
void RegisterWoodenBeamView();
void RegisterMainDoor03View();
void RegisterFurnaceOpenView();
void RegisterCoalView();
void RegisterWheelsController();
void RegisterWheelsLeverView();
void RegisterMechanismTopView();
void RegisterDoorBlockerView();
void RegisterLevel3();

}  // namespace game

#pragma once
// The registration of level 4's components, one function a component type, each defined in the
// type's own source file. RegisterLevel4Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel4();
void RegisterFusesPuzzleView();
void RegisterElectricBlock();
void RegisterLeverView();
void RegisterCoreView();
void RegisterDoorLockView();
void RegisterPocketsView();
void RegisterCageView();
void RegisterLockerView();
void RegisterNewspapersView();
void RegisterBarrelView();
void RegisterMainDoor04View();

}  // namespace game

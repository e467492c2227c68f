#pragma once
// The registration of level 1's components, one function a component type, each defined in the
// type's own source file. RegisterLevel1Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel1();
void RegisterConveyorController();
void RegisterOreStone();
void RegisterPressPin();
void RegisterPressHeadView();
void RegisterConveyerLeverCoverView();
void RegisterFuxeBoxView();
void RegisterArmFuseBoxView();
void RegisterGearPickupView();
void RegisterSideMachanismView();
void RegisterGasBottleView();
void RegisterGasBottleInstalledView();
void RegisterMainDoor01View();
void RegisterCastCollectView();
void RegisterPipeLockPuzzle();
void RegisterBulbLockPuzzle();
void RegisterButtonLockPuzzle();
void RegisterCastPartUsed();
void RegisterLockPuzzleView();

}  // namespace game

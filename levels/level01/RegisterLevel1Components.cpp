/*
 * Runs the level 1 registration functions one after another in a fixed order. A new component of
 * the room needs its own call here, placed after the call for the type it inherits from.
 */
#include "levels/level01/RegisterLevel1Components.h"

#include "levels/level01/Level1Registrations.h"

namespace game {

void RegisterLevel1Components() {
    // One call a component type of the room, bases first.
    RegisterLevel1();
    RegisterConveyorController();
    RegisterOreStone();
    RegisterPressPin();
    RegisterPressHeadView();
    RegisterConveyerLeverCoverView();
    RegisterFuxeBoxView();
    RegisterArmFuseBoxView();
    RegisterGearPickupView();
    RegisterSideMachanismView();
    RegisterGasBottleView();
    RegisterGasBottleInstalledView();
    RegisterMainDoor01View();
    RegisterCastCollectView();
    RegisterPipeLockPuzzle();
    RegisterBulbLockPuzzle();
    RegisterButtonLockPuzzle();
    RegisterCastPartUsed();
    RegisterLockPuzzleView();
}

}  // namespace game

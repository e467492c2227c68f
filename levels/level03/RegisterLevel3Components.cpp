/*
 * Gathers the room's registrations into one call; a new component type needs its function declared
 * in Level3Registrations.h and called here, after any type whose fields it inherits.
 */
#include "levels/level03/RegisterLevel3Components.h"

#include "levels/level03/Level3Registrations.h"

namespace game {

void RegisterLevel3Components() {
    // One call a component type of the room, bases first.
    RegisterSliderFurnaceTile();
    RegisterFurnacePuzzleBlocker();
    RegisterFurnacePuzzleTile();
    RegisterFurnacePuzzle();
    RegisterBackDoorsView();
    RegisterSideContainersView();
    RegisterSignHintView();
    RegisterHammerView();
    RegisterWoodenBeamView();
    RegisterMainDoor03View();
    RegisterFurnaceOpenView();
    RegisterCoalView();
    RegisterWheelsController();
    RegisterWheelsLeverView();
    RegisterMechanismTopView();
    RegisterDoorBlockerView();
    RegisterLevel3();
}

}  // namespace game

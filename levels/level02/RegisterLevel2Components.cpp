/*
 * Gathers the register calls of the level 2 component types, so that one call makes them known to
 * the registry under their scene names. A new type of the room needs its own call here.
 */
#include "levels/level02/RegisterLevel2Components.h"

#include "levels/level02/Level2Registrations.h"

namespace game {

void RegisterLevel2Components() {
    // One call a component type of the room, bases first.
    RegisterLevel2();
    RegisterPuzzleBlockLevel2();
    RegisterTransportMechanism2();
    RegisterEnergyCubePuzzle();
    RegisterOsosciloscopePuzzle();
    RegisterControlPanelLock();
    RegisterControlPanelMain();
    RegisterControlPanelLeft();
    RegisterControlPanelRight();
    RegisterFlyingObject();
    RegisterDebrisView();
    RegisterEnergyCubeGeneratorView();
    RegisterDoorHandleView();
    RegisterFinalActivationCutScene();
    RegisterSideCoilView();
    RegisterBlowLockView();
}

}  // namespace game

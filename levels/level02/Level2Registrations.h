#pragma once
// The registration of level 2's components, one function a component type, each defined in the
// type's own source file. RegisterLevel2Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel2();
void RegisterPuzzleBlockLevel2();
void RegisterTransportMechanism2();
void RegisterEnergyCubePuzzle();
void RegisterOsosciloscopePuzzle();
void RegisterControlPanelLock();
void RegisterControlPanelMain();
void RegisterControlPanelLeft();
void RegisterControlPanelRight();
void RegisterFlyingObject();
void RegisterDebrisView();
void RegisterEnergyCubeGeneratorView();
void RegisterDoorHandleView();
void RegisterFinalActivationCutScene();
void RegisterSideCoilView();
void RegisterBlowLockView();

}  // namespace game

#pragma once
// The registration of level 16's components, one function a component type, each defined in the
// type's own source file. The Register*Components functions call them in order (bases
// before the types that inherit their fields).

namespace game {

void RegisterLevel16();
void RegisterPaintingView();
void RegisterLeverMechanismView();
void RegisterWingsCutSceneView();
void RegisterWingsController();
void RegisterDollCageView();
void RegisterDeskView();
void RegisterDollBodyPart();
void RegisterBlueWindowView();
void RegisterDoorKnowbView();
void RegisterHiddenGemView();
void RegisterTutorial();
void RegisterTutorialAR();
void RegisterTutorialHud();

}  // namespace game

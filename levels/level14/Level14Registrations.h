#pragma once
// The registration of level 14's components, one function a component type, each defined in the
// type's own source file. RegisterLevel14Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel14();
void RegisterSecretBallCompartmentView();
void RegisterSecretGemCompartmentView();
void RegisterHandlePickupView();
void RegisterMemoryFlipPuzzle();
void RegisterMemoryPuzzleFlipPiece();
void RegisterPianoInnerView();
void RegisterWindingHandleView();
void RegisterPianoSliderView();
void RegisterPianoMainView();
void RegisterPianoPedal();
void RegisterBellow();
void RegisterTransformationHandleView();
void RegisterBallerinaPickupView();
void RegisterBallerinaDrawerView();
void RegisterBallerinaController();
void RegisterPathPoint();
void RegisterPathChanger();
void RegisterMainDoor14View();

// The scene checks of the room's components (paired lists read side by side).
void RegisterLevel14Checks();

}  // namespace game

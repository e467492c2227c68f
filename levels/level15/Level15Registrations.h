#pragma once
// The registration of level 15's components, one function a component type, each defined in the
// type's own source file. RegisterLevel15Components calls them in order (bases before the types
// that inherit their fields).

namespace game {

void RegisterLevel15();
void RegisterSlidingTrapDoorsView();
void RegisterOuterGearPickupView();
void RegisterBoltPickupView();
void RegisterPendulumView();
void RegisterMainDoor15View();
void RegisterTableCutSceneView();
void RegisterHammerTimingPuzzle();
void RegisterButtonHammerPuzzle();
void RegisterTargetHammerPuzzle();
void RegisterTopRotorView();
void RegisterPropellerJoint();
void RegisterClockFaceView();
void RegisterClockActivationCutScene();
void RegisterPuzzlePickupView();
void RegisterMirrorView();
void RegisterSymbolsLockPuzzle();

}  // namespace game

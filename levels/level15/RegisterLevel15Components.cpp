/*
 * Gathers the level's component registrations behind a single call, so the caller need not know
 * the separate types.
 */
#include "levels/level15/RegisterLevel15Components.h"

#include "levels/level15/Level15Registrations.h"

namespace game {

// A new component type needs its function declared in Level15Registrations.h and a call here,
// placed after the call for its base.
void RegisterLevel15Components() {
    // One call a component type of the room, bases first.
    RegisterLevel15();
    RegisterSlidingTrapDoorsView();
    RegisterOuterGearPickupView();
    RegisterBoltPickupView();
    RegisterPendulumView();
    RegisterMainDoor15View();
    RegisterTableCutSceneView();
    RegisterHammerTimingPuzzle();
    RegisterButtonHammerPuzzle();
    RegisterTargetHammerPuzzle();
    RegisterTopRotorView();
    RegisterPropellerJoint();
    RegisterClockFaceView();
    RegisterClockActivationCutScene();
    RegisterPuzzlePickupView();
    RegisterMirrorView();
    RegisterSymbolsLockPuzzle();
}

}  // namespace game

/*
 * Turns trigger contacts of the hammer's head into hits reported to the puzzle, and lets the
 * target's collider be switched on and off.
 */
#include "levels/level15/TargetHammerPuzzle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void TargetHammerPuzzle::Enable(bool flag) {
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(flag);
}

// Colliders with another tag are ignored. The target passes itself along so that the puzzle knows
// which one was struck; hitPos is not compared here.
void TargetHammerPuzzle::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag != HammerTag) return;
    if (HammerTimingPuzzle* puzzle = main.Get()) puzzle->OnTargetHit(this);
}

// ---- registration ------------------------------------------------------------------------

void RegisterTargetHammerPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<TargetHammerPuzzle>("TargetHammerPuzzle")
        .Field("main", &TargetHammerPuzzle::main)
        .Field("hitPos", &TargetHammerPuzzle::hitPos);
}

}  // namespace game

/*
 * Turns a press on a scene object into a named command for the hammer puzzle and shows it as a
 * short dip of the button.
 */
#include "levels/level15/ButtonHammerPuzzle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/Level.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

// Only the collider is switched; the object stays visible and the component stays enabled.
void ButtonHammerPuzzle::Enable(bool flag) {
    if (engine::Collider* c = GetComponent<engine::Collider>()) c->SetEnabled(flag);
}

void ButtonHammerPuzzle::OnPointerDown(const engine::PointerEvent&) {
    // A press that lands on the user interface must not also work the button behind it. Without a
    // level instance the press is accepted.
    if (Level::instance && Level::instance->IsPointerOverUIObject()) return;
    engine::GameObject& self = gameObject();
    engine::Tween::Cancel(self);
    // Two yoyo loops of 0.1 make one dip, in and back out, 0.2 in all.
    engine::Tween::MoveLocalZ(&self, -0.01f, 0.1f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
    // The puzzle is told at once, without waiting for the dip to end, because the timing of the
    // press matters.
    if (HammerTimingPuzzle* puzzle = main.Get()) puzzle->OnButtonDown(buttonName);
}

// ---- registration ------------------------------------------------------------------------

void RegisterButtonHammerPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<ButtonHammerPuzzle>("ButtonHammerPuzzle")
        .Field("main", &ButtonHammerPuzzle::main)
        .Field("buttonName", &ButtonHammerPuzzle::buttonName);
}

}  // namespace game

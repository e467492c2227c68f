/*
 * Turns the beat events of the wing animation into a looped sound and, once enough beats have
 * sounded, into a delayed switch-off of the animator.
 */
#include "levels/level16/WingsController.h"

#include "core/SoundEngine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void WingsController::PlayWingsSound() {
    // The flag goes up when the stop is scheduled, not when it happens, so beats during StopDelay
    // are silent and cannot schedule a second stop.
    if (wingsStopped) return;
    SoundEngine::PlaySound("LVL16_wings_work_lp", BeatVolume);
    // The beat just sounded is counted first: the fifth call leaves 5, the sixth reaches 6.
    if (++loopCounter >= Beats) {
        wingsStopped = true;
        content::InvokeNamed(*this, "StopWings", StopDelay, &WingsController::StopWings);
    }
}

void WingsController::StopWings() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterWingsController() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<WingsController>("WingsController")
        .Field("loopCounter", &WingsController::loopCounter)
        .Field("wingsStopped", &WingsController::wingsStopped)
        .Operation("PlayWingsSound", &WingsController::PlayWingsSound)
        .Operation("StopWings", &WingsController::StopWings);
}

}  // namespace game

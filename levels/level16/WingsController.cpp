#include "levels/level16/WingsController.h"

#include "core/SoundEngine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"

namespace game {

void WingsController::PlayWingsSound() {
    if (wingsStopped) return;
    SoundEngine::PlaySound("LVL16_wings_work_lp", BeatVolume);
    if (++loopCounter >= Beats) {
        wingsStopped = true;
        content::InvokeNamed(*this, "StopWings", StopDelay, &WingsController::StopWings);
    }
}

void WingsController::StopWings() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

}  // namespace game

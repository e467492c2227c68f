#pragma once
// Small steps the steam-engine room's views share: showing parts, starting an authored motion,
// switching particles, collecting an item from a place on the screen, switching a tap target.
#include <glm/glm.hpp>
#include <string>

#include "core/Utils.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"
#include "framework/LevelServices.h"

namespace game::level3 {

inline void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Plays the object's motion: the state "play" of its animator, switched on for it.
inline void PlayAnimation(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    if (!o) return;
    if (auto* animator = o->GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play("play");
    }
}

inline void Particles(const engine::Ref<engine::ParticleSystem>& system, bool play) {
    if (engine::ParticleSystem* p = system.Get()) Utils::ActivateParticle(p, play);
}

inline void EnableControl(BaseComponent* control, bool flag) {
    if (control) control->Enable(flag);
}

inline void EnableHint(BaseComponent* control) {
    if (control) control->hintEnabled = true;
}

// Where a scene object shows on the heads-up canvas, as the inventory's fly-in start.
inline glm::vec3 CanvasPositionOf(const engine::GameObject* object) {
    if (!object) return glm::vec3(0.0f);
    const glm::vec2 p = Utils::WorldToCanvasPosition(object->transform().position());
    return {p.x, p.y, 0.0f};
}

inline void CollectFrom(const std::string& itemType, const glm::vec3& canvasPosition) {
    if (InventoryServices* inventory = InventoryServices::Current())
        inventory->CollectItem(itemType, canvasPosition, false, false);
}

}  // namespace game::level3

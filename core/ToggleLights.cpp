/*
 * Inverts the target's own active flag on each press, so that flag is the whole state; the lights
 * reference is filled through the field registered below.
 */
#include "core/ToggleLights.h"

#include "core/CoreRegistrations.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

void ToggleLights::OnPointerDown(const engine::PointerEvent&) {
    // With no live target a press does nothing.
    if (engine::GameObject* target = lights.Get()) target->SetActive(!target->activeSelf());
}

// ---- registration ------------------------------------------------------------------------

void RegisterToggleLights() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<ToggleLights>("ToggleLights").Field("lights", &ToggleLights::lights);
}

}  // namespace game

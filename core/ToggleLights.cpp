#include "core/ToggleLights.h"

namespace game {

void ToggleLights::OnPointerDown(const engine::PointerEvent&) {
    if (engine::GameObject* target = lights.Get()) target->SetActive(!target->activeSelf());
}

}  // namespace game

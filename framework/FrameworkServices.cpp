/*
 * Forwards the interaction components' requests to the sound, analytics, canvas and input
 * services, so those components need not include them.
 */
#include "framework/FrameworkServices.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "core/WorldService.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasRaycaster.h"

namespace game {

void FrameworkServices::PlaySound(const std::string& name, float volume) {
    SoundEngine::PlaySound(name, volume);
}

void FrameworkServices::TrackCustomEvent(const std::string& eventId, int id) {
    AnalyticsManager::TrackCustomEvent(eventId, id);
}

glm::vec2 FrameworkServices::WorldToCanvasPosition(const glm::vec3& position) {
    return Utils::WorldToCanvasPosition(position);
}

bool FrameworkServices::IsPointerOverCanvasLayer(glm::vec2 screenPoint) {
    // A hit on the layer counts at whatever depth it lies, not just as the topmost one.
    for (const engine::UiHit& hit : engine::UiRaycast(screenPoint))
        if (hit.layer == CanvasLayer) return true;
    return false;
}

glm::vec2 FrameworkServices::PointerPosition() {
    // Without an input service the answer is (0, 0), which a caller cannot tell from a real
    // pointer there.
    if (const auto* input = WorldService<engine::Input>()) return input->pointerPosition();
    return glm::vec2(0.0f);
}

}  // namespace game

/*
 * Adds a glide to the drag area: the drag part only sends events, while the object moves toward
 * targetPosition, which other code sets through SetTargetPosition. Both parts run in DragUpdate,
 * so the glide goes on when no drag is active.
 */
#include "framework/DragSlider.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/ControlFields.h"
#include "framework/DragArea.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

// Only reports the bad value; the field keeps it, and DragUpdate puts 1 in its place.
void DragSlider::OnLoaded() {
    if (easing >= 1.0f) return;
    const engine::Scene* scene = gameObject().scene();
    engine::Log::Error("DragSlider on " + (scene ? "scene " + scene->name() + " " : std::string()) +
                       gameObject().Path() + ": easing must be at least 1, got " + std::to_string(easing) +
                       "; 1 is used");
}

void DragSlider::SetTargetPosition(const glm::vec3& position) {
    // engine::Clamp takes each axis's bounds in either order, so a box authored "backwards"
    // still holds the target inside it.
    targetPosition = engine::Clamp(position, startPos, endPos);
}

void DragSlider::DragUpdate() {
    DragArea::DragUpdate();
    if (glm::length(currentPosition - targetPosition) < 0.00001f) {
        DispatchEvent(ComponentEventType::Finish, Payload(delta));
        return;
    }
    const float divisor = easing >= 1.0f ? easing : 1.0f;
    // Covers a fixed share of the remaining way per frame: at easing 6, a gap of 12 shrinks by 2
    // to 10, then by about 1.67. Easing 1 arrives in one frame.
    currentPosition += (targetPosition - currentPosition) / divisor;
    // The division alone would only creep closer. Closing the last 0.1 exactly lets the next
    // frame's test succeed and send Finish.
    if (glm::length(targetPosition - currentPosition) < 0.1f) currentPosition = targetPosition;
    transform().SetLocalPosition(currentPosition);
}

// ---- registration ------------------------------------------------------------------------

void RegisterDragSlider() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    DragAreaFields(registry.Register<DragSlider>("DragSlider"))
        .Field("startPos", &DragSlider::startPos)
        .Field("endPos", &DragSlider::endPos)
        .Field("targetPosition", &DragSlider::targetPosition)
        .Field("currentPosition", &DragSlider::currentPosition)
        .Field("easing", &DragSlider::easing);
}

}  // namespace game

/*
 * Keeps a marker on a target by turning the target's position into a screen point. Show stores the
 * target and places the marker at once, then LateUpdate places it again while active is set. Room
 * targets go through the main camera in MarkWorldPoint, display elements use their own position
 * directly, and both end in ClampToScreen.
 */
#include "framework/HintArrow.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

namespace {

glm::vec2 ScreenSize() {
    const engine::Screen& screen = engine::Screen::Current();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

glm::vec2 ClampToScreen(glm::vec2 p) {
    const glm::vec2 size = ScreenSize();
    // Replaced before the clamp, because NaN fails every comparison and std::clamp would hand it
    // back unchanged.
    if (!std::isfinite(p.x)) p.x = 0.0f;
    if (!std::isfinite(p.y)) p.y = 0.0f;
    return {std::clamp(p.x, 0.0f, size.x), std::clamp(p.y, 0.0f, size.y)};
}

}  // namespace

glm::vec2 HintArrow::MarkWorldPoint(const glm::vec3& world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return ClampToScreen(Utils::WorldToCanvasPosition(world));
    const glm::vec3 view = glm::vec3(camera->ViewMatrix() * glm::vec4(world, 1.0f));
    // In this view space a positive z lies in front. The small margin also sends points on the
    // camera's own plane, where the depth to divide by is near zero, to the border path.
    if (view.z > 1e-4f) return ClampToScreen(Utils::WorldToCanvasPosition(world));

    // Behind the camera the projection comes out mirrored through the centre, so clamping it
    // would mark the opposite side. Take the point's direction in the view instead (its
    // offset from the centre in screen proportions, undivided by the depth) and go out along
    // it to the border.
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float aspect = camera->aspect();
    // A zero field of view or aspect would divide by zero, so the raw offset is used then.
    glm::vec2 direction(tanHalf > 0.0f && aspect > 0.0f ? view.x / (tanHalf * aspect) : view.x,
                        tanHalf > 0.0f ? view.y / tanHalf : view.y);
    // Dividing by the larger component puts the point on the edge of the -1 to 1 square. For
    // example, (0.5, -2) becomes (0.25, -1), which on a 1000 by 800 screen is (625, 0), on the
    // bottom edge.
    const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
    // Straight behind: the bottom edge, under the player's thumb.
    direction = reach > 1e-6f ? direction / reach : glm::vec2(0.0f, -1.0f);
    const glm::vec2 size = ScreenSize();
    return ClampToScreen((direction + glm::vec2(1.0f)) * 0.5f * size);
}

void HintArrow::Show(engine::GameObject* newTarget, bool isUI) {
    target = engine::Ref<engine::GameObject>(newTarget);
    targetIsUI = isUI;
    active = true;
    UpdatePosition();
}

void HintArrow::Hide() {
    target.Reset();
    active = false;
}

bool HintArrow::TargetScreenPoint(glm::vec2& out) const {
    const engine::GameObject* marked = target.Get();
    if (!marked) return false;
    if (targetIsUI) {
        const engine::RectTransform* rect = engine::RectTransform::Find(*marked);
        out = ClampToScreen(rect ? glm::vec2(rect->position()) : glm::vec2(marked->transform().position()));
        return true;
    }
    out = MarkWorldPoint(marked->transform().position());
    return true;
}

void HintArrow::UpdatePosition() {
    glm::vec2 point;
    // With the target gone the arrow stays at its last place, and active remains set until Hide.
    if (!TargetScreenPoint(point)) return;
    if (engine::RectTransform* rect = engine::RectTransform::Find(gameObject()))
        rect->SetPosition(glm::vec3(point, 0.0f));
    else
        transform().SetPosition(glm::vec3(point, 0.0f));
}

void HintArrow::LateUpdate() {
    if (active) UpdatePosition();
}

// ---- registration ------------------------------------------------------------------------

void RegisterHintArrow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<HintArrow>("HintArrow").Operation("Hide", &HintArrow::Hide);
}

}  // namespace game

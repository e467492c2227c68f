/*
 * Converts world points to heads-up display positions and holds small helpers for alpha, pointer
 * and particle state. Both world conversions run through Through, which projects with the camera
 * it is given and hands the result, with CanvasSize, to ViewportToCanvasPosition. The canvas is
 * looked up on each call, so a change of canvas or screen shape shows in the next conversion.
 */
#include "core/Utils.h"

#include "core/Game.h"
#include "core/LevelContext.h"
#include "core/WorldService.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// The one slot that SetUiCanvas writes and UiCanvas reads, created on first use. When its
// reference yields no canvas, UiCanvas falls back to the game's own.
engine::Ref<engine::Canvas>& CanvasSlot() {
    static engine::Ref<engine::Canvas> canvas;
    return canvas;
}

glm::vec2 CanvasSize() {
    if (engine::Canvas* canvas = Utils::UiCanvas()) {
        const glm::vec2 size = canvas->size();
        // A canvas with a zero side is passed over, as it would flatten the result.
        if (size.x > 0.0f && size.y > 0.0f) return size;
    }
    const engine::Screen& screen = engine::Screen::Current();
    const float width = engine::Canvas::kReferenceWidth;
    // The height follows the screen's shape: 1600 by 1200 pixels gives three quarters of the
    // reference width.
    return {width, width * static_cast<float>(screen.height()) / static_cast<float>(screen.width())};
}

glm::vec2 Through(const engine::Camera* camera, const glm::vec3& position) {
    if (!camera) {
        engine::Log::WarnOnce("Utils:no-camera",
                              "Utils: no main camera to place a world point on the canvas");
        // Callers cannot tell this result from a point that really falls on the origin.
        return glm::vec2(0.0f);
    }
    return Utils::ViewportToCanvasPosition(camera->WorldToViewportPoint(position),
                                           static_cast<float>(engine::Screen::Current().width()),
                                           CanvasSize());
}

}  // namespace

void Utils::SetUiCanvas(engine::Canvas* canvas) { CanvasSlot() = engine::Ref<engine::Canvas>(canvas); }

engine::Canvas* Utils::UiCanvas() {
    if (engine::Canvas* canvas = CanvasSlot().Get()) return canvas;
    return Game::instance ? Game::instance->uiCanvas.Get() : nullptr;
}

glm::vec2 Utils::ViewportToCanvasPosition(const glm::vec3& viewport, float screenWidth,
                                          const glm::vec2& canvasSize) {
    // On a screen 2000 wide with a canvas of 1000 by 500 the scale is 2, so viewport (0.5, 0.5)
    // becomes (1000, 500). A canvas without width takes scale 1 and avoids the division by zero.
    const float scale = canvasSize.x > 0.0f ? screenWidth / canvasSize.x : 1.0f;
    return {viewport.x * screenWidth, viewport.y * canvasSize.y * scale};
}

glm::vec2 Utils::WorldToCanvasPosition(const glm::vec3& position) {
    return Through(engine::Camera::main(), position);
}

glm::vec2 Utils::WorldToCanvasPosition2(const glm::vec3& position) {
    if (LevelContext* level = LevelContext::Current())
        if (engine::Camera* viewCamera = level->OpenViewCamera()) return Through(viewCamera, position);
    return WorldToCanvasPosition(position);
}

void Utils::SetObjectAlpha(engine::GameObject* target, float alpha) {
    if (!target) return;
    for (engine::Image* image : target->GetComponentsInChildren<engine::Image>()) image->SetAlpha(alpha);
    for (engine::Text* text : target->GetComponentsInChildren<engine::Text>()) text->SetAlpha(alpha);
}

bool Utils::IsPointerOverUIObject() {
    const engine::Input* input = WorldService<engine::Input>();
    if (!input) return false;
    return engine::CanvasRaycaster::IsPointerOver(input->pointerPosition());
}

void Utils::ActivateParticle(engine::ParticleSystem* system, bool flag) {
    if (!system) return;
    if (flag)
        system->Play();
    else
        system->Stop();
    system->playOnAwake = flag;
}

}  // namespace game

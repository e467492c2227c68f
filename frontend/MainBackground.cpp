/*
 * Shows the backdrop geometry for menu id 0 alone and gives the camera its tall-screen field of
 * view once, in Start. Menu changes arrive through the subscription that OnEnable takes and
 * OnDisable releases, so a disabled component misses them and its geometry keeps the last state
 * set.
 */
#include "frontend/MainBackground.h"

#include "core/ScreenManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void MainBackground::Start() {
    if (ScreenManager::screenRatio != ScreenManager::RatioType::Tall) return;
    if (engine::Camera* view = camera.Get()) view->fieldOfView = TALL_FIELD_OF_VIEW;
}

void MainBackground::OnEnable() {
    systemEvents = EventManager::OnSystemEvent.Subscribe(this, &MainBackground::HandleSystemEvent);
}

void MainBackground::OnDisable() { systemEvents.Release(); }

void MainBackground::HandleSystemEvent(EventManager::SystemEventType type, const Payload& data) {
    if (type != EventManager::SystemEventType::OpenMenu) return;
    // The fallback -1 differs from 0, so a payload without a menu id hides the backdrop, just as
    // id 3 would.
    if (engine::GameObject* backdrop = geometry.Get()) backdrop->SetActive(data.As<int>(-1) == 0);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainBackground() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainBackground>("MainBackground")
        .Field("geometry", &MainBackground::geometry)
        .Field("camera", &MainBackground::camera);
}

}  // namespace game

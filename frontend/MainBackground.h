#pragma once
// The 3D backdrop of the menu scene: its decorative geometry shows only behind the title menu,
// and its camera widens on tall screens.
#include "core/EventManager.h"
#include "core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class MainBackground : public engine::Component {
public:
    static constexpr float TALL_FIELD_OF_VIEW = 35.0f;

    // ---- scene data
    engine::Ref<engine::GameObject> geometry;
    engine::Ref<engine::Camera> camera;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleSystemEvent(EventManager::SystemEventType type, const Payload& data);

private:
    EventSubscription systemEvents;
};

}  // namespace game

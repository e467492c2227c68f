#pragma once
// The top of the lifted engine: a seat for the first cog, and a clamp over a gem.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;
class WheelsController;

class MechanismTopView : public View {
public:
    // Scene data.
    engine::Ref<WheelsController> wheelsController;
    engine::Ref<Touchable> clampTap;
    engine::Ref<Touchable> gemPickup;
    engine::Ref<Touchable> useCogTarget;
    engine::Ref<engine::GameObject> cog;
    engine::Ref<engine::GameObject> clamp1;
    engine::Ref<engine::GameObject> clamp2;

    // Run-time state.
    bool hasConnection = false;
    glm::vec3 cogRest{0.0f};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    // The engine is up: its cog seat takes a cog.
    void OnTrainMechanismActivated();
    void PlaceCog();
    void OpenClamp();
    void EnableGem();

    static constexpr float CogStartX = 0.65f;
};

}  // namespace game

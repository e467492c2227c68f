#pragma once
// The front cog seat of the shield in front of the main door. With both cogs in (this one and
// the one on top of the engine, in either order) the shield turns up out of the way.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class MechanismTopView;
class Touchable;
class WheelsController;

class DoorBlockerView : public View {
public:
    // Scene data.
    engine::Ref<WheelsController> wheelsController;
    engine::Ref<MechanismTopView> mechanismTopView;
    engine::Ref<Touchable> useCogTarget;
    engine::Ref<engine::GameObject> connectionCog;
    engine::Ref<engine::GameObject> blockerShield;

    // Run-time state.
    bool hasConnection = false;
    glm::vec3 cogRest{0.0f};

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void PlaceCog();
    // Lifts the shield after `delay` seconds; nothing without the front cog.
    void LiftShield(float delay);
    void OnShieldLifted();

    static constexpr float CogStartX = 1.55f;
    static constexpr float ShieldTurn = -140.0f;
    static constexpr float ShieldTime = 4.0f;
};

}  // namespace game

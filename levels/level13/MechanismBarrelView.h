#pragma once
// The deck hatch with a barrel lying on it: the player rolls the barrel aside (it turns as it
// rolls), which frees the hatch, and drags the hatch open. That leads down to the winch.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Slider;
class Touchable;

class MechanismBarrelView : public View {
public:
    // Scene data.
    engine::Ref<Slider> barrel;
    engine::Ref<DragRotator> cover;  // the hatch
    float barrelThreshold = 0.6f;
    engine::Ref<Touchable> ropePickup;  // the rope's pickup in another view; may be unset

    // Run-time state.
    glm::vec3 targetBarrelRotation{0.0f};  // the barrel's local Euler angles
    float initialBarrelRotation = 0.0f;
    float endBarrelRotation = 0.0f;
    bool barrelRemoved = false;
    bool coverOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void Update() override;

    static constexpr float BarrelRoll = 240.0f;  // degrees over the whole roll
    static constexpr float HatchLift = 0.1f;     // share of minAngle the freed hatch lifts by
    static constexpr float HatchOpenShare = 0.5f;

private:
    void RemoveBarrel();
    void OpenCover();
};

}  // namespace game

#pragma once
// A small nook in the wall where a brick hides one of the room's gems. A tap knocks the brick
// away; once the gem is taken the nook closes for good.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class HiddenGemView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> obstacleTap;
    engine::Ref<engine::GameObject> obstacle;  // with a kinematic rigid body
    engine::Ref<Touchable> gemPickup;
    glm::vec3 throwDirection{0.0f};  // impulse and torque, the obstacle's own frame

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void ThrowObstacle();
    void EnableGemPickup();
    // Disables this view and its room target.
    void DisableView();

    void OnLoaded() override;
};

}  // namespace game

#pragma once
// The barrel of arrows on the deck: the player slides its lid off, which flies away, and takes
// the arrows and a wooden disk. Once both are taken the view closes for good.
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Slider;
class Touchable;

class ArrowBarrelView : public View {
public:
    // Scene data.
    engine::Ref<Slider> barrelTop;  // the lid
    engine::Ref<engine::Rigidbody> barrelTopRb;
    engine::Ref<Touchable> arrows;
    engine::Ref<Touchable> disk;
    float barrelTopThreshold = 0.5f;

    // Run-time state.
    int collectedItems = 0;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void ItemCollected();

    static constexpr float LidStart = 0.1f;
    static constexpr glm::vec3 LidForce{30.0f, -200.0f, 0.0f};
    static constexpr glm::vec3 LidTorque{80.0f, 0.0f, 0.0f};

private:
    void ThrowLid();
};

}  // namespace game

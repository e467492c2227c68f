#pragma once
// One of the two mechanical fish beside their water wheels. Turning the fish's tail most of
// its way starts the water and the wheels, and the view's report makes the level play that
// wheel's cut-scene and open one socket of the crossbow. Until the tail is first touched it
// wiggles now and then to draw the eye.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IdleRotator;
class Rotator;
class Touchable;

class FishView : public View {
public:
    // Scene data.
    bool isBigWheel = false;  // chooses the analytics event
    engine::Ref<Rotator> tailRot;
    engine::Ref<engine::GameObject> tail;        // moved along with the tail's angle
    engine::Ref<engine::GameObject> endTailPos;  // where the tail object ends up
    std::vector<engine::Ref<IdleRotator>> wheels;
    std::vector<engine::Ref<engine::ParticleSystem>> water;
    engine::Ref<Touchable> ringPickup;  // may be unset

    // Run-time state.
    glm::vec3 startTailPos{0.0f};
    bool tailWinded = false;
    bool tailTouched = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void DoTailIdle();
    void AttractAttention();
    void OnRotatorUpdate();
    void StartWater();
    void RotateWheel();

    static constexpr float WindShare = 0.8f;
    static constexpr int MinIdleSeconds = 15;
    static constexpr int MaxIdleSeconds = 29;
    static constexpr float WiggleAngle = 35.0f;
    static constexpr float WiggleLeg = 0.5f;

private:
    void FirstTouch();
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};  // the tail's pose before any wiggle
};

}  // namespace game

#pragma once
// A worker's locker crammed with gear: each tap throws one thing out (the helmet, two boots,
// the gas mask, the counter), which then vanishes, uncovering what lies behind.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Touchable;

class LockerView : public View {
public:
    // Scene data.
    std::string hatId = "hat";
    std::string leftBootId = "Shoes";
    std::string rightBootId = "Shoes001";
    engine::Ref<Touchable> gasMaskTap;
    engine::Ref<Touchable> geigerCounterTap;
    engine::Ref<engine::ParticleSystem> gemParticles;
    engine::Ref<engine::Rigidbody> hat;
    engine::Ref<engine::Rigidbody> leftBoot;
    engine::Ref<engine::Rigidbody> rightBoot;
    engine::Ref<engine::Rigidbody> gasMask;
    engine::Ref<engine::Rigidbody> geigerCounter;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Seconds a thrown thing lasts before it is removed.
    static constexpr float RemoveDelay = 5.0f;

private:
    void Throw(engine::Ref<engine::Rigidbody>& body, const char* sound, glm::vec3 force, glm::vec3 torque);
};

}  // namespace game

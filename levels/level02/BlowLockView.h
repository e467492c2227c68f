#pragma once
// A blow lock on level 2's main door: a chaser of lights runs while it waits; struck by its
// coil's zap the lights stop, turn to the blow colour one by one and the lock blows apart. Its
// latch then drops the metal rod that barred the door.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace game {

class Slider;

class BlowLockView : public View {
public:
    // Scene data.
    engine::Ref<Slider> blocker;  // the latch
    std::vector<engine::Ref<engine::GameObject>> lights;
    std::vector<engine::Ref<engine::GameObject>> componentsToBlow;
    engine::Ref<engine::GameObject> metalRod;
    glm::vec4 inactiveColor{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 idleColor{0.2f, 0.6f, 1.0f, 1.0f};
    glm::vec4 blowColor{1.0f, 0.2f, 0.1f, 1.0f};
    glm::vec3 direction{0.0f};
    glm::vec3 direction2{0.0f};  // for the last two parts
    engine::Ref<engine::ParticleSystem> blowParticles;
    std::string sideName;  // "left" for the left lock

    // Run-time state.
    std::vector<engine::Ref<engine::MeshRenderer>> lightsRenderers;
    int currentLightIndex = 0;
    int prevLightIndex = -1;
    bool doIdle = true;
    bool directionToggle = false;
    bool blockerRemoved = false;
    bool showHalo = true;
    int partToBlow = 0;
    bool preparing = false;
    bool blown = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // The coil's zap struck: runs once per lock.
    void PrepareToBlow();
    void ChaserStep();
    void LightUp();
    void Blow();
    void BlowNextPart();
    void AfterBlow();
    void OnRodDown();

    // The chaser's next light of n: up to the last and back down, turning at the ends; with
    // fewer than two lights it stays on the first.
    static int NextLightIndex(int current, bool& directionToggle, int count);

    static constexpr float ChaserInterval = 0.5f;
    static constexpr float LatchShare = 0.65f;

private:
    void SetLight(size_t i, const glm::vec4& color, float delay, bool halo);
    void SetHalo(size_t i, bool on);
    std::vector<engine::Ref<engine::GameObject>> blownParts;
    engine::Random random{6};
};

}  // namespace game

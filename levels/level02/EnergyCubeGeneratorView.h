#pragma once
// The generator of level 2: it takes the energy cube, which is one of the oscilloscope's three
// parts; once the tuned oscilloscope has charged it with lightning its handle starts it. The
// handle moves the connector plug with it whatever the power, but only a charged generator
// starts. Its Action means two things to the level: first the cube went in as the last part,
// then the generator started.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
class LightningBolt;
class ParticleSystem;
}  // namespace engine

namespace game {

class OsosciloscopePuzzle;
class Slider;
class Touchable;

class EnergyCubeGeneratorView : public View {
public:
    // Scene data.
    engine::Ref<OsosciloscopePuzzle> ososciloscopePuzzle;
    engine::Ref<Slider> handleSlider;
    engine::Ref<Touchable> energyCubeTarget;
    engine::Ref<engine::GameObject> energyCube;
    engine::Ref<engine::GameObject> connectorPlug;
    engine::Ref<engine::GameObject> cubeLightning;
    float plugMoveDistance = 0.22f;
    engine::Ref<engine::LightningBolt> lightningUp1;
    engine::Ref<engine::LightningBolt> lightningUp2;
    engine::Ref<engine::ParticleSystem> electroParticle;
    // The game-service achievement the start unlocks (account configuration).
    std::string achievementId;

    // Run-time state.
    float plugStartY = 0.0f;
    bool cubePlaced = false;
    bool hasPower = false;
    bool generatorStarted = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void PlaceCube();
    void OnCubePlaced();
    // The oscilloscope is tuned: the generator charges, and its handle is hinted from now on.
    void ActivateLightning();
    void PlayElectroParticle();
    void PowerUp();
    // The power hum while the view is open, once the cube is in.
    void StartCubeIdleLoop(bool start);
    void PlayPowerLoop();

private:
    void OnHandle(ComponentEventType evt);
    glm::vec3 cubePosition{0.0f};
};

}  // namespace game

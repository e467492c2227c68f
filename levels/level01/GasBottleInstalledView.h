#pragma once
// The gas burners under the belt: the bottle set in, its valve opened, the spark wheel struck,
// and the burners light and later roar at full heat, melting the stones that pass.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class ConveyerLeverCoverView;
class ConveyorController;
class DragRotator;
class IdleRotator;
class Rotator;
class Touchable;

class GasBottleInstalledView : public View {
public:
    // Scene data.
    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<Rotator> bottleRot;     // the valve
    engine::Ref<DragRotator> sparkRot;  // the spark wheel
    engine::Ref<IdleRotator> burnersRotator;
    engine::Ref<Touchable> gasBottleTarget;
    engine::Ref<engine::GameObject> gasBottleInstalled;
    engine::Ref<engine::ParticleSystem> sparks;
    std::vector<engine::Ref<engine::ParticleSystem>> pipeParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> firePipeParticles;  // one per gas pipe
    std::vector<engine::Ref<engine::ParticleSystem>> fireHeadParticles;
    engine::Ref<ConveyerLeverCoverView> conveyerLeverView;

    // Run-time state.
    bool gasIsOn = false;
    bool fireIsOn = false;
    bool sparksToggle = false;  // a strike less than half a second ago

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnBottlePlaced();
    void ReEnableSparks();
    void StartCutScene();
    void StartBurners();

    static constexpr float ValveShare = 0.8f;
    static constexpr float BurnersDelay = 5.0f;

private:
    void InstallBottle();
    void StrikeSpark();
    void StartFire();
};

}  // namespace game

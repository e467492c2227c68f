#pragma once
// The end sequence of level 2 once the generator runs: lightning through the generator, its
// rotors and coils, then the coil check that zaps each side coil whose rod is out, one after
// the other. A coil zapped (or about to be) is never zapped again.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class LightningBolt;
}

namespace game {

class IdleRotator;
class SideCoilView;

class FinalActivationCutScene : public View {
public:
    // Scene data.
    engine::Ref<SideCoilView> sideCoilView1;  // zapped first
    engine::Ref<SideCoilView> sideCoilView2;
    engine::Ref<View> sideCoilZapCutScene1;
    engine::Ref<View> zapCoilTransitionCutScene;
    engine::Ref<engine::LightningBolt> generatorLightning1;
    engine::Ref<engine::LightningBolt> generatorLightning2;
    engine::Ref<engine::LightningBolt> rotatorLightning;
    engine::Ref<engine::LightningBolt> coilsLightning;
    engine::Ref<IdleRotator> generatorRot1;
    engine::Ref<IdleRotator> generatorRot2;
    engine::Ref<IdleRotator> topRotator;
    float initialDelay = 2.75f;

    // Run-time state.
    bool isActive = false;
    float transitionSceneOpenViewCache = 1.0f;
    float transitionSceneDurationCache = 0.0f;

    void Init() override;
    void StartCutScene();
    // A coil's zap is over: the transition is restored and the next coil is checked.
    void OnCoilZapComplete();
    void CheckSideCoils();

    void StartGenerator();
    void LightRotator();
    void LightCoils();

    // Whether a coil counts as zapped for the check: zapped, or its zap is on its way.
    static bool ZappedOrPending(const SideCoilView* coil);
};

}  // namespace game

#pragma once
// The data of a level's ending: the camera poses of the closing tour, the glowing sphere over
// the exit and its particles. The level runs the tour through GetNextView / GetViewDelay /
// IsViewFinal; an exit without pre-final poses is final from the start, and the level then
// ends on the final pose alone.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class View;

class Exit : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<View>> preFinalViews;  // the tour's poses, in order
    std::vector<float> finalViewDelays;            // seconds at each pre-final pose
    engine::Ref<View> finalView;
    engine::Ref<engine::GameObject> particles;        // shown once the main door is unlocked
    engine::Ref<engine::GameObject> magicSphere;      // the glowing sphere at the exit
    engine::Ref<engine::GameObject> spehreParticles;  // the sphere's particle system
    engine::Ref<engine::GameObject> sphereEndPos;     // where the sphere travels (local position)
    float sphereAnimTime = 2.5f;
    float sphereStartDelay = 0.0f;

    // Run-time state: how many pre-final poses have been started.
    int index = 0;

    // Hides the particles and collects the tour views' poses.
    void Init();
    void InitCameras();
    // The next pre-final pose (advancing the tour); null once every one has been started.
    View* GetNextView();
    // The delay of the step last started; 0 (with a warning) when none is authored for it.
    float GetViewDelay() const;
    bool IsViewFinal() const;
    // The main door was unlocked: particles on, the sphere starts to bob.
    void OnLevelDoorOpen();
    // The level is complete: the bobbing stops and the sphere travels to sphereEndPos.
    void AnimateSphere();
    void StopParticlesOnExit();

    // Height the sphere bobs down to (local y) and the seconds of one bob.
    static constexpr float BobHeight = -1.0f;
    static constexpr float BobTime = 2.0f;
};

}  // namespace game

#pragma once
// The clock's cut-scene, started by the clock lever: the hands spin, the room's bloom, sky, fog
// and materials turn to their active colours, and with particle effects the broken mirror and
// the broken symbol ball reassemble; the ball ends up behind two doors that close, and then it
// can be taken. Every step is a named timer from StartCutScene.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
class PostProcessVolume;
class RenderSettings;
}  // namespace engine

namespace game {

class DragRotator;
class IdleRotator;
class MirrorView;

class ClockActivationCutScene : public View {
public:
    // Scene data.
    engine::Ref<engine::PostProcessVolume> postProcessing;
    engine::Ref<engine::RenderSettings> lighting;  // the scene's sky and fog (default: the active ones)
    glm::vec4 activeBloomColor{1.0f};
    glm::vec4 skyboxActiveColor{1.0f};
    glm::vec4 tintColorCache{1.0f};
    glm::vec4 endColor1{1.0f};
    glm::vec4 endSpecColor1{1.0f};
    glm::vec4 endColor2{1.0f};
    std::vector<engine::Ref<engine::MeshRenderer>> colorsToTween1;
    std::vector<engine::Ref<engine::MeshRenderer>> colorsToChange;
    std::vector<engine::Ref<engine::MeshRenderer>> colorsToChange2;
    std::vector<engine::Ref<engine::GameObject>> itemsToHide;
    std::vector<engine::Ref<IdleRotator>> arrowRotators;  // the clock's hands
    engine::Ref<engine::ParticleSystem> clockParticles;
    engine::Ref<engine::ParticleSystem> mirrorParticles;
    engine::Ref<engine::ParticleSystem> puzzleParticles;
    engine::Ref<engine::GameObject> brokenMirror;  // with the mirror's assembly animator
    engine::Ref<engine::GameObject> brokenPuzzle;  // with the ball's animator and its pickup
    engine::Ref<engine::GameObject> doorLeft;
    engine::Ref<engine::GameObject> doorRight;
    engine::Ref<MirrorView> mirrorView;
    engine::Ref<DragRotator> tableRot;

    void Init() override;
    void ActivateARMode() override;

    // Called by the level right after it asks for this view to open in 2 s.
    void StartCutScene();

    // The timed steps, in the order of the plan.
    void SetSkyboxStartColor();
    void AddShake();
    void StartClockArrows();
    void UpdateBloomEffect();
    void UpdateSkybox();
    void TweenObjectsMaterials();
    void ChangeObjectsColors();
    void StartClockParticles();
    void StartMirrorParticles();
    void AssembleMirror();
    void StopMirrorParticles();
    void StopClockArrows();
    void StartPuzzleParticles();
    void AssemblePuzzle();
    void CloseDoors();
    void EnablePuzzlePickup();
    void HideItemsTemp(bool hide);

    static constexpr float ColourTime = 2.75f;
    static constexpr float ActiveBloomIntensity = 11.0f;

private:
    engine::RenderSettings* Sky() const;
    void EnableAnimator(engine::GameObject* object, bool flag);
};

}  // namespace game

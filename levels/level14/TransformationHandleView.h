#pragma once
// The crank that comes out of the piano once its melody has been played. It slides out and
// unfolds; wound past three quarters of its range, it sets the piano's transformation going.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;

class TransformationHandleView : public View {
public:
    // Scene data.
    engine::Ref<Rotator> handleRot;                               // wound toward its maxAngle
    engine::Ref<engine::GameObject> entirePiano;                  // its animator plays the transformation
    engine::Ref<engine::GameObject> entireHandle;                 // the crank that slides out
    std::vector<engine::Ref<engine::GameObject>> handleElements;  // the crank's folding arms

    // Run-time state.
    bool handleWinded = false;
    bool rotSoundIsPlaying = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // The melody is solved: the crank slides out and unfolds.
    void ShowHandle();
    void Expandhandle();
    void OnElementsExpanded();
    void OnHandleUpdate();
    void UpdateRotSound();
    void StartPianoTransform();
    void DisablePianoAnimator();

    void OnLoaded() override;

    static constexpr float WoundShare = 0.75f;
};

}  // namespace game

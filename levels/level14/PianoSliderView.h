#pragma once
// The piano's activation slider. Uncovered once the handle is wound; pushed to its end it
// starts the melody, but its end is out of reach until the music cylinder is in.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Slider;

class PianoSliderView : public View {
public:
    // Scene data.
    engine::Ref<Slider> activationSlider;  // snap list {0, out of reach} until the cylinder is in
    engine::Ref<engine::GameObject> sliderCover;
    engine::Ref<engine::GameObject> comboCover;  // over the melody disks

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // The handle is wound: both lids turn away.
    void ShowSlider();
    // The cylinder is in: the slider's end becomes a stop it can reach.
    void OnCyllinderPlaced();
    // A wrong note: the slider goes back to its start.
    void Restart();
    void ActivatePiano();
    void StopWindingLoop();
};

}  // namespace game

#pragma once
// The press control box: a heavy cover the player slides open, a gem behind it, and the lever
// that switches the press on (and, were it enabled again, off). It also decides which of its
// two controls carries the hint, from what the other machines report as the line comes alive.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class ConveyorController;
class DragRotator;
class Slider;
class Touchable;

class ConveyerLeverCoverView : public View {
public:
    // Scene data.
    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<Slider> coverSlider;
    engine::Ref<DragRotator> handleRot;  // snap position 0 = press off, 1 = press on
    engine::Ref<Touchable> gemPickup;
    engine::Ref<engine::GameObject> entireCover;

    // Run-time state.
    bool coverOpen = false;
    bool firstStartRecorded = false;
    bool shapeIsCorrect = false;
    bool armIsOn = false;
    bool conveyorIsOn = false;
    bool burnersAreOn = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void UpdateHints();
    void ReEnableHandle();
    void EnableGem();
    void OnCoverTurned();
    void ReopenView();

    static constexpr float CoverShare = 0.6f;
};

}  // namespace game

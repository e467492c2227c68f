#pragma once
// The two floor flaps of the clock tower. Each flap swings fully open once it is pushed a
// little past its rest; with both open the small gear beneath can be taken, and taking it
// closes the view for good.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;
class Touchable;

class SlidingTrapDoorsView : public View {
public:
    // Scene data.
    engine::Ref<Rotator> doorLeft;   // opens towards its maxAngle
    engine::Ref<Rotator> doorRight;  // opens towards its minAngle
    engine::Ref<Touchable> gearPickup;

    // Run-time state.
    bool doorLeftOpen = false;
    bool doorRightOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void OnLeftDoorUpdate();
    void OnRightDoorUpdate();
    void DisableView();

    // The share of its range past which a flap swings open by itself.
    static constexpr float OpenShare = 0.075f;
};

}  // namespace game

#pragma once
// The ball-shaped compartment that hides the screwdriver. Its lid is dragged open; past half
// way it swings fully open by itself. Once the screwdriver is taken the compartment closes
// for good.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Touchable;

class SecretBallCompartmentView : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> coverRot;  // the lid, opening toward its maxAngle
    engine::Ref<Touchable> screwdriverPickup;

    // Run-time state.
    bool coverOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void OnCoverUpdate();
    void EnablePickup();

    void OnLoaded() override;

    static constexpr float OpenShare = 0.5f;
    static constexpr float PickupDelay = 0.15f;
};

}  // namespace game

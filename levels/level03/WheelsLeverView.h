#pragma once
// The lever that lifts the steam engine. Pulled without power the engine rises a little, falls
// back and the lever comes back; pulled once the fire burns, the engine lifts for good and the
// view closes.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class SideContainersView;
class WheelsController;

class WheelsLeverView : public View {
public:
    // Scene data.
    engine::Ref<SideContainersView> sideContainersView;
    engine::Ref<WheelsController> wheelsController;
    engine::Ref<engine::ParticleSystem> steam;
    engine::Ref<DragRotator> leverRot;
    engine::Ref<engine::GameObject> entireMechanism;  // the engine body

    // Run-time state.
    bool hasPower = false;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void OnPowerStarted();
    void TryLift();
    void FailedLift();
    void PoweredLift();
    void Shake();
    void OnFailedRiseDone();
    void OnFailedFallDone();
    void StopSteam();
    void RiseMechanism();
    void OnMechanismLifted();

    // Local heights of the engine body: at rest, at the top of a failed try, lifted.
    static constexpr float RestHeight = -6.55f;
    static constexpr float FailedHeight = -5.85f;
    static constexpr float LiftedHeight = -0.152f;
    static constexpr int PulledSnap = 1;
};

}  // namespace game

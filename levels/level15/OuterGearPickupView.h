#pragma once
// The wooden box with the big gear lying on its lid: once the gear is taken the lid can be
// dragged open, and past half its swing it opens fully and shows the blue gem.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class Touchable;

class OuterGearPickupView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> gearPickup;
    engine::Ref<DragRotator> coverRot;  // opens towards its minAngle
    engine::Ref<Touchable> gemPickup;
    engine::Ref<engine::ParticleSystem> gemParticles;  // optional

    // Run-time state.
    bool coverOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void OnCoverUpdate();
    // The gem, if it is still in the box (a replay may have taken it already).
    void EnableGemPickup();

    static constexpr float OpenShare = 0.5f;
};

}  // namespace game

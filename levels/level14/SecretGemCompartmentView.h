#pragma once
// The second ball-shaped compartment, holding one of the room's gems. Its lid opens the other
// way round; past half way it swings fully open and the gem sparkles. Once the gem is taken the
// compartment closes for good.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class Touchable;

class SecretGemCompartmentView : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> coverRot;  // the lid, opening toward its minAngle
    engine::Ref<Touchable> gemPickup;
    engine::Ref<engine::ParticleSystem> gemParticles;  // may be unset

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

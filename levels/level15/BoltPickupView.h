#pragma once
// The second wooden box, holding the red gem and the level's scroll. Past a third of its
// swing the lid opens fully; the view closes itself once both are taken. When one of the two
// was taken on an earlier play it is gone from the start, the count never reaches two and the
// box simply stays open.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class Touchable;

class BoltPickupView : public View {
public:
    // Scene data.
    engine::Ref<DragRotator> coverRot;  // opens towards its minAngle
    engine::Ref<Touchable> gemPickup;
    engine::Ref<Touchable> scrollPickup;
    engine::Ref<engine::ParticleSystem> gemParticles;  // optional

    // Run-time state.
    bool coverOpen = false;
    int itemsCollected = 0;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void OnCoverUpdate();
    // Whatever of the gem and the scroll is still in the box.
    void EnableGemPickup();
    void DisableView();

    static constexpr float OpenShare = 0.35f;
};

}  // namespace game

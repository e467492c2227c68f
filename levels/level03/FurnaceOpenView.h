#pragma once
// The furnace once its lock is open: the door is swung open by hand, the empty shovel hangs
// inside, and the full shovel emptied into the fire makes it roar; the door then closes by
// itself and the view reports Action (the engine has power).
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DragRotator;
class Touchable;

class FurnaceOpenView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> coalPickupTarget;  // the coal heap's target (in the coal view)
    engine::Ref<Touchable> shovelPickup;
    engine::Ref<Touchable> shovelTarget;
    engine::Ref<DragRotator> doorRot;
    engine::Ref<engine::GameObject> shovelWithCoal;
    engine::Ref<engine::ParticleSystem> fire;
    engine::Ref<engine::ParticleSystem> smoke;

    // Run-time state.
    bool doorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    // The lock is open: the fire starts and the door pops open a crack.
    void PopDoor();
    void Pop();
    void EnableDoorRot();
    void OpenDoor();
    void PourCoal();
    void BoostFire();
    void OnCoalPlaced();
    void CloseDoor();
    void OnDoorClosed();

    static constexpr float OpenShare = 0.4f;
    static constexpr float PopShare = 0.1f;
};

}  // namespace game

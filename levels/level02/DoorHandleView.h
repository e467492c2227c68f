#pragma once
// The main door of level 2 and its handle. The handle is held by the oscilloscope cable wound
// round it until that is taken; after that it springs back on every release until both blow
// locks' rods are down. Unlocked and pulled, it pops the door (the first Action); a tap then
// swings the door open (the second).
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace engine {
class GameObject;
}

namespace game {

class Slider;
class Touchable;

class DoorHandleView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> cablePickup;
    engine::Ref<Touchable> doorOpenTap;
    engine::Ref<Slider> handleSlider;
    engine::Ref<engine::GameObject> entireDoor;

    // Run-time state.
    bool doorOpen = false;
    bool doorUnlocked = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // Both rods are down.
    void EnableHandle();
    void PopDoor();
    void EnableDoorTap();
    void OpenDoor();

    static constexpr float PullShare = 0.7f;

private:
    void OnHandle(ComponentEventType evt);
};

}  // namespace game

#pragma once
// The main door of level 2 and its handle. The handle is held by the oscilloscope cable wound
// round it until that is taken; after that it springs back on every release until both blow
// locks' rods are down. Unlocked and pulled, it pops the door (the first Action, sent while
// the door still counts as shut); a tap on the door then swings it open (the second).
#include "engine/scene/Ref.h"
#include "framework/MainDoorView.h"

namespace game {

class Slider;

class DoorHandleView : public MainDoorView {
public:
    // Scene data.
    engine::Ref<Touchable> cablePickup;
    engine::Ref<Slider> handleSlider;

    // Run-time state.
    bool doorOpen = false;  // the handle has been pulled
    bool doorUnlocked = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // Both rods are down.
    void EnableHandle();
    // The tap waits until the pop is over.
    void PopDoor() override;
    void OpenDoorCompletely() override;

    static constexpr float PullShare = 0.7f;

private:
    void OnHandle(ComponentEventType evt);
};

}  // namespace game

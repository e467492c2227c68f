#pragma once
// The main door of the room. Once the lock is turned it pops open a little; a tap then swings
// it open, which is reported as Action and leads the level to the exit.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class MainDoor16View : public View {
public:
    // Scene data.
    engine::Ref<Touchable> doorTap;
    engine::Ref<engine::GameObject> door;  // the leaf, hinged about its local z axis

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level when the lock has been turned.
    void PopDoor();
    void EnableDoorTap();
    void OpenDoorCompletely();

    void OnLoaded() override;

    static constexpr float PopDelay = 1.25f;
};

}  // namespace game

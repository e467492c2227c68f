#pragma once
// The fuse box by the door: its little door turned open shows the fuse the robot arm needs.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Touchable;

class FuxeBoxView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> fusePickup;
    engine::Ref<DragRotator> doorRot;
    engine::Ref<DragRotator> mechArmDoor;  // the arm fuse box's door, hinted once the fuse is taken

    // Run-time state.
    bool doorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void EnablePickup();
    void OnFuseCollected();

    static constexpr float DoorShare = 0.35f;
};

}  // namespace game

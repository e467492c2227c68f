#pragma once
// The close-up of the glass cage that holds the wooden doll, reachable once the wings have
// lifted it. The player drops the cage key into the lock, taps it to turn it (the glass door
// springs ajar), pulls the door open and takes the doll. Taking the doll switches on the hints
// of the blue window and the book.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class BlueWindowView;
class DeskView;
class DragRotator;
class ItemPlacement;
class Touchable;

class DollCageView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> keyTarget;
    engine::Ref<engine::GameObject> key;      // the key as placed in the lock; hidden until then
    engine::Ref<ItemPlacement> keyPlacement;  // how the dropped key goes into the lock
    engine::Ref<Touchable> keyTap;
    engine::Ref<DragRotator> doorRot;  // the glass door
    engine::Ref<Touchable> dollPickup;
    engine::Ref<BlueWindowView> blueWindowView;
    engine::Ref<DeskView> deskView;

    bool doorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void PlaceKey();
    void RotateKey();
    void PopDoor();
    // The glass door's threshold reaction: pulled open far enough, the doll can be taken a
    // moment later (once).
    void DoorOpened();
    void EnableDollPickup();
    void UpdateLevelHints();

    void OnLoaded() override;
};

}  // namespace game

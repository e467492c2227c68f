#pragma once
// The room's main door. When the drawer puzzle is solved it pops open a little; a tap then
// swings it wide, which is reported as Action and leads the level to the exit.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class MainDoor14View : public View {
public:
    // Scene data.
    engine::Ref<Touchable> doorTap;
    engine::Ref<engine::GameObject> entireDoor;  // the leaf, hinged about its local z axis

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level when the drawer puzzle is solved.
    void PopDoor();
    void EnableDoorTap();
    void OpenDoorCompletely();

    void OnLoaded() override;

    static constexpr float PopDelay = 2.8f;
};

}  // namespace game

#pragma once
// The main door of the steam-engine room, held by the shield of the door blocker and by a
// wooden beam. With the shield up and the beam broken the two leaves pop open a crack and the
// exit starts to glow; tapped, they swing open and the view reports Action.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class MainDoor03View : public View {
public:
    // Scene data.
    engine::Ref<Touchable> doorsTap;
    engine::Ref<engine::GameObject> doorLeft;
    engine::Ref<engine::GameObject> doorRight;

    // Run-time state.
    bool blockerLifted = false;
    bool woodenBeamBroken = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void OnBlockerLifted();
    void OnWoodenBeamBroken();
    // Acts only once both the shield is up and the beam is broken.
    void PopDoors();
    void EnableDoorsTap();
    void OpenDoors();

    static constexpr float PopAngle = 25.0f;
    static constexpr float OpenAngle = 115.0f;
};

}  // namespace game

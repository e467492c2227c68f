#pragma once
// The main door of the steam-engine room: two leaves, held by the shield of the door blocker
// and by a wooden beam. With the shield up and the beam broken the leaves pop open a crack and
// the exit starts to glow; tapped, they swing open and the view reports Action. The door is the
// framework's main door (the left leaf is its `door`) with a second leaf that mirrors it.
#include "engine/scene/Ref.h"
#include "framework/MainDoorView.h"

namespace game {

class MainDoor03View : public MainDoorView {
public:
    // Scene data.
    engine::Ref<engine::GameObject> doorRight;  // turns the other way
    float doorTapDelay = 0.35f;                 // after the unlock

    // Run-time state.
    bool blockerLifted = false;
    bool woodenBeamBroken = false;

    void OnBlockerLifted();
    void OnWoodenBeamBroken();
    // Acts only once both the shield is up and the beam is broken.
    void PopDoors();

    void PopDoor() override;
    void OpenDoorCompletely() override;
    void OnLoaded() override;
};

}  // namespace game

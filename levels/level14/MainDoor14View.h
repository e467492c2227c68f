#pragma once
// The room's main door, on the framework's door: the pop, the swing, their sounds and the exit
// are its scene data. What is particular here is the tap, which comes on shortly after the
// unlock rather than with the pop, so a quick player's tap cuts the pop short.
#include "framework/MainDoorView.h"

namespace game {

class MainDoor14View : public MainDoorView {
public:
    // Scene data: seconds from the unlock until the door answers a tap.
    float tapDelay = 0.5f;

    void PopDoor() override;
    // The swing also closes the door's view and spot for good.
    void OpenDoorCompletely() override;
};

}  // namespace game

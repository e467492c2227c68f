#pragma once
// The reactor room's main door. Once the lock has melted off it pops ajar; its tap comes on a
// second after the pop, when the door has settled, not as the pop starts.
#include "framework/MainDoorView.h"

namespace game {

class MainDoor04View : public MainDoorView {
public:
    // Scene data: seconds from the call of PopDoor until the tap comes on.
    float tapDelay = 10.5f;

    void PopDoor() override;
};

}  // namespace game

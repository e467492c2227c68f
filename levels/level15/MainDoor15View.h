#pragma once
// The double main door of the clock tower, on the framework's door: once the symbols lock is
// solved the frame slides out of the wall and both wings swing a little ajar; a tap then swings
// them open. The base's leaf (`door`) is the left wing; the right one mirrors every turn.
#include "engine/scene/Ref.h"
#include "framework/MainDoorView.h"

namespace game {

class MainDoor15View : public MainDoorView {
public:
    // Scene data.
    engine::Ref<engine::GameObject> doorRight;       // turns opposite to `door`
    engine::Ref<engine::GameObject> doorsContainer;  // the frame, slid along its local x
    float frameSlideDelay = 1.75f;
    float frameSlideTo = 1.0f;
    float frameSlideTime = 1.0f;
    float unlockSoundDelay = 1.5f;
    float tapDelay = 3.3f;  // the wings can be tapped from here on, a little after the pop

    // Called by the level when the lock is solved.
    void PopDoors() { PopDoor(); }

    void PopDoor() override;
    void OpenDoorCompletely() override;
};

}  // namespace game

#pragma once
// The foundry's main door. Once the pipe lock is solved its handle slides out; turned, it
// draws the locking rods back, the door pops ajar, and a tap swings it open.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;
class Touchable;

class MainDoor01View : public View {
public:
    // Scene data.
    engine::Ref<Touchable> openMainDoorTap;
    engine::Ref<Rotator> handleRot;
    engine::Ref<engine::GameObject> entireHandle;
    engine::Ref<engine::GameObject> smallHandlesHolder;
    engine::Ref<engine::GameObject> sideHandle1;
    engine::Ref<engine::GameObject> sideHandle2;
    engine::Ref<engine::GameObject> entireDoor;
    std::vector<engine::Ref<engine::GameObject>> metalRods;
    std::vector<engine::Ref<engine::GameObject>> metalRodsEndPositions;  // one end pose per rod

    // Run-time state.
    bool doorUnlocked = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level when the pipe lock is solved.
    void ExtendHandle();
    void EnableHandle();
    void PlayHandleSound();
    void Reopen();
    void UnockRods();
    void PopDoor();
    void EnableExitTap();

    static constexpr float HandleShare = 0.75f;
};

}  // namespace game

#pragma once
// The foundry's main door. Once the pipe lock is solved its handle slides out; turned, it
// draws the locking rods back, then the door pops ajar and a tap swings it open (the framework
// door's pop and swing, authored in the scene).
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/MainDoorView.h"

namespace game {

class Rotator;

class MainDoor01View : public MainDoorView {
public:
    // Scene data.
    engine::Ref<Rotator> handleRot;
    engine::Ref<engine::GameObject> entireHandle;
    engine::Ref<engine::GameObject> smallHandlesHolder;
    engine::Ref<engine::GameObject> sideHandle1;
    engine::Ref<engine::GameObject> sideHandle2;
    std::vector<engine::Ref<engine::GameObject>> metalRods;
    std::vector<engine::Ref<engine::GameObject>> metalRodsEndPositions;  // one end pose per rod
    float doorTapDelay = 1.0f;  // seconds from the pop to the door answering a tap

    // Run-time state.
    bool doorUnlocked = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    // The pop, the exit's glow, and the tap a moment later.
    void PopDoor() override;

    // Called by the level when the pipe lock is solved.
    void ExtendHandle();
    void EnableHandle();
    void PlayHandleSound();
    void Reopen();
    void UnockRods();

    static constexpr float HandleShare = 0.75f;
};

}  // namespace game

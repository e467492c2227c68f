#pragma once
// One target on the hammer puzzle's holder: the hammer's head (the collider tagged
// "collisionElement") entering its trigger is a hit, counted by the puzzle only in the target's
// own lane.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class HammerTimingPuzzle;

class TargetHammerPuzzle : public engine::Component {
public:
    // Scene data.
    engine::Ref<HammerTimingPuzzle> main;
    int hitPos = 0;  // the lane in which it can be hit

    // Switches the target's own trigger.
    void Enable(bool flag);

    void OnTriggerEnter(engine::Collider& other) override;

    static constexpr const char* HammerTag = "collisionElement";
};

}  // namespace game

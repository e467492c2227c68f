#pragma once
// The niche from which the reassembled symbol ball is taken; it closes itself once the ball
// is taken.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class PuzzlePickupView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> puzzlePickup;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

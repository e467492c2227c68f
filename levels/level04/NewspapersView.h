#pragma once
// A pile of old newspapers on a crate; sliding each sheet aside rustles, and the pliers lie
// underneath.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Draggable;

class NewspapersView : public View {
public:
    // Scene data.
    engine::Ref<Draggable> paper1;
    engine::Ref<Draggable> paper2;
    engine::Ref<Draggable> paper3;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

#pragma once
// The shelf with the hammer: once the hammer is taken there is nothing left to see, and the
// view and its spot close for good.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class HammerView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> hammerPickup;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

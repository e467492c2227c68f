#pragma once
// The niche that holds the winding handle. Taking the handle uncovers a gem behind it (the gem
// is authored disabled); once the gem is taken the niche closes for good.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class HandlePickupView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> handlePickup;
    engine::Ref<Touchable> gemPickup;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

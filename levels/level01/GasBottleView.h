#pragma once
// The shelf with the gas bottle for the burners; a gem hides behind the bottle.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class GasBottleView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> gasBottlePickup;
    engine::Ref<Touchable> gemPickup;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

#pragma once
// The shelf with the belt's drive shaft and the room's scroll.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class SideMachanismView;
class Touchable;

class GearPickupView : public View {
public:
    // Scene data.
    engine::Ref<SideMachanismView> sideMechanismView;
    engine::Ref<Touchable> gearPickup;
    engine::Ref<Touchable> scrollPickup;

    // Run-time state.
    bool gearCollected = false;
    bool scrollIsCollected = false;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnScrollCollected();

private:
    void CheckEmpty();
};

}  // namespace game

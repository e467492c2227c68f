#pragma once
// A work coat on a hook whose pocket flaps hide the cage key: the first drag on the open-able
// flap opens the pocket and frees the key.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class Touchable;

class PocketsView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> keyPickup;
    std::vector<engine::Ref<DragRotator>> pocketsTop;  // the flaps; flap 1 stays shut

    // Run-time state.
    bool pocket2Open = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
};

}  // namespace game

#pragma once
// The pile of bricks over the energy cube puzzle: each tap throws the top brick off, and the
// item under the last one is taken. Anything else that lies among the bricks (a gem, say) is
// not a brick and counts for nothing.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class DebrisView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> pickupTap;  // the item behind the bricks

    // Run-time state.
    int bricksRemoved = 0;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    static constexpr int BrickCount = 3;
};

}  // namespace game

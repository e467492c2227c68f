#pragma once
// A sign hung by the furnace; tapped, it flips over once and shows the furnace lock's clue.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class SignHintView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> signTap;          // on the sign itself, kept after the tap
    engine::Ref<Touchable> openShortcutTap;  // optional
    bool signFlipped = false;

    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;
    void FlipSign();
};

}  // namespace game

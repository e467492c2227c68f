#pragma once
// The wooden beam across the main door: the hammer dropped on it swings, the beam breaks and
// its pieces go, and the view reports Action.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Touchable;

class WoodenBeamView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> hammerTarget;
    engine::Ref<engine::GameObject> hammer;
    engine::Ref<engine::GameObject> objectsContainer;  // the beam, with its breaking motion

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void ShakeOnHit();
    void OnBeamBroken();

    static constexpr float HitTime = 1.75f;
    static constexpr float BreakTime = 3.0f;
};

}  // namespace game

#pragma once
// The robot arm's fuse box: its door turned open, the fuse from the other box dropped in, the
// door swings shut by itself and the arm starts fetching ore.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class ConveyerLeverCoverView;
class DragRotator;
class Touchable;

class ArmFuseBoxView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> fuseTarget;
    engine::Ref<DragRotator> doorRot;
    engine::Ref<engine::GameObject> fuse;  // the fuse as it sits in the box
    engine::Ref<ConveyerLeverCoverView> conveyerLeverView;

    // Run-time state.
    bool doorOpen = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void PlaceFuse();
    void OnFusePlaced();

    static constexpr float DoorShare = 0.3f;
};

}  // namespace game

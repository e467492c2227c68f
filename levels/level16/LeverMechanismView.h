#pragma once
// The close-up of the machine (view 6). A metal blocker keeps the lever still: the player puts
// the gear from the painting on its axle and turns it, which pushes the blocker aside, then
// pulls the lever down. The pull is reported as Action; the level then starts the wings.
#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class DragRotator;
class ItemPlacement;
class Rotator;
class Slider;
class Touchable;

class LeverMechanismView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> gearTarget;
    engine::Ref<engine::GameObject> gear;      // the gear as placed on the axle; hidden until then
    engine::Ref<ItemPlacement> gearPlacement;  // how the dropped gear goes onto the axle
    engine::Ref<Rotator> gearRot;
    engine::Ref<engine::GameObject> metalBlocker;
    float moveDistance = 2.3f;  // the blocker's travel over the gear's whole turn, local x
    engine::Ref<DragRotator> leverRot;
    // The desk drawer and the cage key, whose hints come on with the pull.
    engine::Ref<Slider> drawerSlider;
    engine::Ref<Touchable> keyPickup;

    // Run-time state.
    glm::vec3 blockerPosCache{0.0f};
    bool blockerRemoved = false;
    bool leverPulled = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void OnGearUpdate();
    void OnLeverUpdate();
    void PlaceGear();
    void StopRotateSound();
    void UpdateLevelHints();

    void OnLoaded() override;

    static constexpr float BlockerShare = 0.3f;
    static constexpr float LeverShare = 0.65f;
};

}  // namespace game

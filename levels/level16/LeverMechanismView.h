#pragma once
// The close-up of the machine (view 6). A metal blocker keeps the lever still: the player puts
// the gear from the painting on its axle and turns it, which pushes the blocker aside, then
// pulls the lever down. The pull is reported as Action; the level then starts the wings. How
// far the gear and the lever must go, and what they free, are their threshold reactions.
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

    // The blocker follows the gear.
    void OnGearUpdate();
    // The gear's reaction: the blocker is out of the way (once).
    void BlockerRemoved();
    // The lever's reaction: the pull is reported (once).
    void LeverPulled();
    void PlaceGear();
    void StopRotateSound();
    void UpdateLevelHints();

    void OnLoaded() override;
};

}  // namespace game

#pragma once
// The folded propeller on top of the clock tower. The crank handle from the hammer puzzle is
// dropped onto the rotor and cranked: the blades unfold with it and their joints straighten.
// At 70% of the crank's range the propeller locks open, the handle flies off, the propeller
// spins up and the view reports Action, which brings out the clock face's lever.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class IdleRotator;
class PropellerJoint;
class Rotator;
class Touchable;

class TopRotorView : public View {
public:
    // Scene data.
    engine::Ref<Touchable> handleTarget;
    engine::Ref<engine::GameObject> handle;  // parked out of sight until placed
    engine::Ref<Rotator> handleRot;          // cranked towards its minAngle
    engine::Ref<engine::GameObject> bolt;    // rides with the handle, stays on the propeller
    engine::Ref<IdleRotator> propellerRot;
    std::vector<engine::Ref<engine::GameObject>> propellerParts;  // the blades
    std::vector<engine::Ref<engine::GameObject>> foldedParts;     // each blade's folded pose
    std::vector<engine::Ref<PropellerJoint>> metalJoints;

    // Run-time state.
    glm::vec3 handlePosCache{0.0f};
    std::vector<glm::vec3> unfoldedPositions;  // each blade's authored (unfolded) Euler angles
    bool propellerUnfolded = false;
    bool rotSoundIsPlaying = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;
    void OnLoaded() override;

    void FoldPropeller();
    void PlaceHandle();
    void OnHandlePlaced();
    void OnHandleUpdate();
    void UpdateRotSound();
    void OnPropellerUnfolded();
    void HideHandle();
    void OnHandleHidden();
    void StartPropeller();
    void OnPropellerStarted();

    // The crank's progress, 0 at rest to 1 at its limit (0 without a crank or with a zero limit).
    float Progress() const;

    static constexpr float UnfoldShare = 0.7f;
    static constexpr size_t SpecialBlade = 3;  // this blade opens on its own curve
};

}  // namespace game

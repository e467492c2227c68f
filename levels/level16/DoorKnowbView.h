#pragma once
// The lock of the main door. Hidden until the wound doll has done its work; then the knob
// pushes out of the door, its handles extend, and the player turns it; the knob's threshold
// reaction (scene data: past 80% it runs to its end and is tracked) calls Unlocked, which is
// reported as Action.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/View.h"

namespace game {

class Rotator;

class DoorKnowbView : public View {
public:
    // Scene data.
    engine::Ref<Rotator> knobRot;
    engine::Ref<engine::GameObject> doorKnob;  // pushed out along its local x
    std::vector<engine::Ref<engine::GameObject>> handles;
    engine::Ref<engine::GameObject> handlesContainer;

    // Run-time state.
    bool doorUnlocked = false;
    bool rotSoundIsPlaying = false;

    void Init() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // Called by the level when the doll is wound.
    void ShowDoorKnob();
    void ExtendHandles();
    void EnableKnobRot();
    // The knob's turning sound.
    void OnKnobUpdate();
    // The knob has been turned far enough (once).
    void Unlocked();
    void UpdateRotSound();

    void OnLoaded() override;

    static inline const char* TurnSound = "LVL18_handlerotate";
};

}  // namespace game

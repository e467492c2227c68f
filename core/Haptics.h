#pragma once
// The player's haptics switch and the two impact pulses of the device. Callers check
// `enabled` where it matters (sector changes of sliders and rotators); the settings window
// keeps it equal to the saved switch.
namespace game {

class Haptics {
public:
    static inline bool enabled = false;

    // Takes the switch restored by the progress model.
    static void Init();
    static void TriggerImpactLight();
    static void TriggerImpactMedium();
};

}  // namespace game

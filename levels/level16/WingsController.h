#pragma once
// Sits on the wings' animated object and counts the beats: the wing animation calls
// PlayWingsSound once per beat; after the sixth the wings are stopped where they are.
#include "engine/scene/Component.h"

namespace game {

class WingsController : public engine::Component {
public:
    int loopCounter = 0;
    bool wingsStopped = false;

    // Called by the animation's beat events.
    void PlayWingsSound();
    // Switches off the animator of this object; the wings keep the pose they reached.
    void StopWings();

    static constexpr int Beats = 6;
    static constexpr float StopDelay = 1.82f;
    static constexpr float BeatVolume = 0.5f;
};

}  // namespace game

#pragma once
// The optional sound companion of a rotator (or a drag rotator) on the same object: a click
// every time the drag has turned one sector further, and the stop, snap and wobble sounds.
// The rotator calls it; it plays everything through the sound engine.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Rotator;

class RotatorSoundsController : public engine::Component {
public:
    // Scene data. An empty name is passed on to the sound engine as it stands.
    std::string sectorSound;
    std::string sectorSoundVariation;
    float sectorSoundVolume = 1.0f;
    float sectorSoundDelay = 0.0f;
    int sectorCount = 0;  // sectors per full turn; 0: no sector sounds
    bool allowSectorOverlap = false;
    float limitInterval = 0.0f;  // seconds without sector sounds after one; 0: no limit

    std::string stopSound;
    std::string stopSoundVariation;
    float stopSoundVolume = 1.0f;
    float stopSoundDelay = 0.0f;

    std::string snapSound;
    std::string snapSoundVariation;
    float snapSoundVolume = 1.0f;
    float snapSoundDelay = 0.0f;

    std::string reactSound;
    std::string reactSoundVariation;
    float reactSoundVolume = 1.0f;
    float reactSoundDelay = 0.0f;

    void Start() override;

    // Called by the rotator.
    void OnRotStop();
    void OnRotSnap();
    void OnRotReact();
    // Each frame the shown angle moves during a drag.
    void OnUpdate();

    void OnSectorChange();
    void ResetInterval();
    static bool SoundIsPlaying(const std::string& name);

    bool canPlaySectorSound = true;
    float accumulatedAngle = 0.0f;

private:
    Rotator* AttachedRotator() const;

    engine::Ref<Rotator> rotator;
    float previousAngle = 0.0f;
    float lastDifference = 0.0f;
};

}  // namespace game

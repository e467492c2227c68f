#pragma once
// The trauma shake the camera rig lays over the pose it writes: an impact or a rumble adds
// trauma, which is held for a while, then decays; while it lasts, noise turns the camera by small
// angles about its own axes and slides it sideways so the point it looks at stays near the
// centre. The rig rewrites the unshaken pose every frame before applying this, so nothing
// accumulates.
#include <glm/glm.hpp>

namespace engine {
class Transform;
}

namespace game {

// Shake tuning, authored per scene on the rig.
struct ShakeSettings {
    float YawRate = 25.0f;  // noise frequency per axis
    float PitchRate = 25.0f;
    float RollRate = 25.0f;
    float YawDegrees = 1.0f;  // amplitude per axis at full shake
    float PitchDegrees = 1.0f;
    float RollDegrees = 1.0f;
    float TraumaPower = 2.0f;    // trauma to strength exponent, used within 1..5
    float TraumaSustain = 0.5f;  // level held while sustain time remains, at most the trauma
    float DecayTime = 1.0f;      // seconds from trauma 1 to 0, used within 0.05..5
    float Parallax = 0.75f;      // share of the look-at point's sideways drift the camera cancels
};

class CameraShake {
public:
    float time_noise = 0.0f;    // noise clock, wrapped at 1000 s
    float time_sustain = 0.0f;  // sustain still to run, 0..10 after a step
    float trauma = 0.0f;        // 0..1 after a step; an addition may overshoot until the next
    float Current = 0.0f;       // trauma at the start of the last step: what is drawn

    // More trauma, held at the sustain level for at least sustainTime seconds. Non-finite
    // amounts count as 0.
    void AddShake(float addedTrauma, float sustainTime);

    // One frame of the timeline; dt is clamped to 0..1 s.
    void AdvanceAnimation(const ShakeSettings& settings, float dt);

    // The drawn strength: Current raised to the trauma power.
    float Strength(const ShakeSettings& settings) const;

    // Turns and shifts the camera just written from the rig's pose; a strength of 0.0001 or less
    // leaves it exactly as written.
    void Apply(const ShakeSettings& settings, engine::Transform& camera, const glm::vec3& lookAt) const;

    // Stops a running shake at once (a cut of the rig).
    void Reset() { *this = CameraShake(); }
};

}  // namespace game

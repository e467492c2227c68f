#pragma once
// A wobble of the surfaces of the object's renderers and those of its children (heat haze, an
// energy field, a portal's ripple). A vertex at local point p moves by
//   amplitude * strength * sin(frequency * p' + speed * t)
// per axis, p' being p with its axes turned so the three waves run across each other. Switching
// `active` fades the strength in or out over `fadeTime` seconds of game time; scripts hide the
// object once the fade has run.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class MeshDistortion : public Component {
public:
    // Scene data.
    float amplitude = 0.05f;  // local units
    float frequency = 4.0f;   // waves per unit, in radians
    float speed = 3.0f;       // radians per second
    bool active = true;
    float fadeTime = 0.5f;

    void SetActive(bool on) { active = on; }
    // 0..1: how far the wobble has faded in.
    float strength() const { return fade; }
    float EffectiveAmplitude() const { return amplitude * fade; }
    // The wobble's own clock, seconds.
    float time() const { return clock; }
    // How far the vertex at local point `p` is moved now.
    glm::vec3 Offset(const glm::vec3& p) const;

    void Start() override;
    void Update() override;

private:
    float fade = 0.0f;
    float clock = 0.0f;
    bool started = false;
};

}  // namespace engine

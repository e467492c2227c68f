/*
 * Update advances the clock and the fade, and Offset turns both into a displacement without
 * changing any state. The clock runs on while the wobble is faded out.
 */
#include "engine/render/MeshDistortion.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {

glm::vec3 MeshDistortion::Offset(const glm::vec3& p) const {
    const float a = EffectiveAmplitude();
    if (a == 0.0f) return glm::vec3(0.0f);
    const float phase = speed * clock;
    // Differing phase rates and shifts keep the axes from moving in step.
    return a * glm::vec3(std::sin(frequency * p.y + phase), std::sin(frequency * p.z + phase * 1.3f + 2.1f),
                         std::sin(frequency * p.x + phase * 0.7f + 4.2f));
}

void MeshDistortion::Start() {
    // Authored active, the effect is there from the first frame; switched on later, it fades in.
    if (!started) fade = active ? 1.0f : 0.0f;
    started = true;
}

void MeshDistortion::Update() {
    const float dt = Time::Current().deltaTime;
    clock += dt;
    const float target = active ? 1.0f : 0.0f;
    // Written as a negation so that NaN also switches at once, before the division.
    if (!(fadeTime > 0.0f)) {
        fade = target;
        return;
    }
    // With fadeTime 0.5, a 0.1 second frame moves the fade by 0.2.
    const float step = dt / fadeTime;
    fade = fade < target ? std::min(target, fade + step) : std::max(target, fade - step);
}

}  // namespace engine

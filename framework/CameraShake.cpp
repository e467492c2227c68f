/*
 * Keeps a decaying trauma level and turns it into a noise-driven turn and shift of the camera.
 * AddShake raises the level, AdvanceAnimation ages it and stores what to draw in Current, and
 * Apply reads Current through Strength. Trauma added after a step is therefore drawn only from the
 * next one.
 */
#include "framework/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/math/Noise.h"
#include "engine/scene/Transform.h"

namespace game {

using engine::Clamp;
using engine::Clamp01;
using engine::Finite;

void CameraShake::AddShake(float addedTrauma, float sustainTime) {
    // Sustain times do not add up, the longer one wins; trauma does, so 0.6 twice makes 1.2, cut
    // to 1 by the next step.
    time_sustain = std::max(time_sustain, Finite(sustainTime));
    trauma += Finite(addedTrauma);
}

void CameraShake::AdvanceAnimation(const ShakeSettings& settings, float dt) {
    dt = Clamp01(dt);
    time_sustain = Clamp(time_sustain - dt, 0.0f, 10.0f);
    time_noise = Finite(std::fmod(time_noise + dt, 1000.0f));
    trauma = Clamp01(trauma);
    // Taken before the decay, so a new impact is drawn once at its full level.
    Current = trauma;
    // Capped at the present trauma so that holding never raises it. With trauma 0.6, sustain level
    // 0.5, decay 1 s and dt 0.2, decay gives 0.4, which is lifted back to 0.5 while sustain time
    // remains.
    const float hold = Clamp(settings.TraumaSustain, 0.0f, trauma);
    const float decay = Clamp(settings.DecayTime, 0.05f, 5.0f);
    trauma = Clamp01(trauma - dt / decay);
    if (hold > trauma && time_sustain > 0.0f) trauma = hold;
}

float CameraShake::Strength(const ShakeSettings& settings) const {
    return std::pow(Clamp01(Current), Clamp(settings.TraumaPower, 1.0f, 5.0f));
}

void CameraShake::Apply(const ShakeSettings& settings, engine::Transform& camera,
                        const glm::vec3& lookAt) const {
    const float k = Strength(settings);
    // The negated test also returns on a NaN strength.
    if (!(k > 0.0001f)) return;

    // The differing second coordinates keep the three axes from moving in step when their rates
    // are equal.
    const float pitch = k * settings.PitchDegrees * engine::Perlin11(settings.PitchRate * time_noise, 7.0f);
    const float yaw = k * settings.YawDegrees * engine::Perlin11(settings.YawRate * time_noise, 0.0f);
    const float roll = k * settings.RollDegrees * engine::Perlin11(settings.RollRate * time_noise, 19.0f);
    // Each turn is about the camera's own axis: right, then up, then the viewing axis.
    const glm::quat turned = camera.rotation() * engine::AngleAxis(Finite(pitch), {1, 0, 0}) *
                             engine::AngleAxis(Finite(yaw), {0, 1, 0}) *
                             engine::AngleAxis(Finite(roll), {0, 0, 1});

    glm::vec3 position = camera.position();
    const float parallax = Clamp01(settings.Parallax);
    if (parallax > 0.0f) {
        const glm::vec3 toLook = lookAt - position;
        const glm::vec3 forward = turned * glm::vec3(0, 0, 1);
        // The part of toLook at right angles to the turned view; moving by all of it would put the
        // look-at point back on the view axis.
        const glm::vec3 sideways = toLook - glm::dot(toLook, forward) * forward;
        position += parallax * sideways;
    }
    camera.SetPositionAndRotation(position, turned);
}

}  // namespace game

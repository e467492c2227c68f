/*
 * Works out the colour a light gives off and the share of it that arrives at a point. The two are
 * separate: EffectiveColor ignores distance, and ReachAt ignores colour and intensity.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 Light::EffectiveColor() const {
    glm::vec3 c(color);
    if (useColorTemperature) c *= ColorFromTemperature(colorTemperature);
    return c * intensity;
}

float Light::ReachAt(const glm::vec3& point) const {
    if (type == LightType::Directional) return 1.0f;
    if (!(range > 0.0f)) return 0.0f;
    const glm::vec3 offset = point - transform().position();
    const float distance = glm::length(offset);
    const float x = distance / range;
    // The squared window below would rise again past the range, so the cut must come first.
    if (x >= 1.0f) return 0.0f;
    // Inverse-square-like near the light, windowed so it reaches nothing exactly at the range.
    const float falloff = (1.0f - x * x) * (1.0f - x * x) / (1.0f + FalloffSteepness * x * x);
    // At the light's own position there is no direction to measure against the cone, and the
    // division by distance further down would fail.
    if (type == LightType::Point || distance < 1e-6f) return falloff;
    const float half = Clamp(spotAngle, 0.0f, 179.0f) * 0.5f * Deg2Rad;
    const float outer = std::cos(half);
    // A 30 degree spot has half = 15: full strength up to 12 degrees off the axis, then a smooth
    // fade to nothing at 15.
    const float inner = std::cos(half * SpotInnerShare);
    const float along = glm::dot(offset / distance, transform().forward());
    if (along <= outer) return 0.0f;
    const float t = Clamp01((along - outer) / std::max(inner - outer, 1e-6f));
    return falloff * t * t * (3.0f - 2.0f * t);
}

glm::vec3 Light::ColorFromTemperature(float kelvin) {
    // A curve fit of the black-body colours in hundreds of kelvin, good to a few percent.
    const float t = Clamp(kelvin, 1000.0f, 40000.0f) / 100.0f;
    float r, g, b;
    // The branches keep each formula on positive arguments: t - 60 is used only above 66, and t -
    // 10 only above 19.
    if (t <= 66.0f) {
        r = 255.0f;
        g = 99.4708025861f * std::log(t) - 161.1195681661f;
    } else {
        r = 329.698727446f * std::pow(t - 60.0f, -0.1332047592f);
        g = 288.1221695283f * std::pow(t - 60.0f, -0.0755148492f);
    }
    if (t >= 66.0f)
        b = 255.0f;
    else if (t <= 19.0f)
        b = 0.0f;
    else
        b = 138.5177312231f * std::log(t - 10.0f) - 305.0447927307f;
    // The fit can overshoot: at t = 66 green comes to about 255.6.
    return {Clamp01(r / 255.0f), Clamp01(g / 255.0f), Clamp01(b / 255.0f)};
}

}  // namespace engine

/*
 * Computes the fog falloff and the sky colour, and finds the settings in effect through the shared
 * scene query.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SceneQuery.h"

namespace engine {

float Fog::Visibility(float distance) const {
    if (!enabled) return 1.0f;
    // Negative density or distance counts as zero, giving full visibility. Density 0.01 at
    // distance 100 makes d = 1 and leaves about 0.37.
    const float d = std::max(density, 0.0f) * std::max(distance, 0.0f);
    return std::exp(-d * d);
}

Material RenderSettings::DefaultSkybox() {
    Material sky;
    sky.color = DefaultSkyColor;
    return sky;
}

glm::vec4 RenderSettings::SkyTint() const {
    return skybox.color * skybox.GetColor(TintProperty, glm::vec4(1.0f));
}

RenderSettings* RenderSettings::Active() { return FindFirstActiveComponent<RenderSettings>(); }

Fog RenderSettings::ActiveFog() {
    const RenderSettings* settings = Active();
    return settings ? settings->fog : Fog{};
}

}  // namespace engine

#include "engine/render/Light.h"

#include <cmath>

#include "engine/math/Math.h"

namespace engine {

glm::vec3 Light::EffectiveColor() const {
    glm::vec3 c(color);
    if (useColorTemperature) c *= ColorFromTemperature(colorTemperature);
    return c * intensity;
}

glm::vec3 Light::ColorFromTemperature(float kelvin) {
    // A curve fit of the black-body colours in hundreds of kelvin, good to a few percent.
    const float t = Clamp(kelvin, 1000.0f, 40000.0f) / 100.0f;
    float r, g, b;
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
    return {Clamp01(r / 255.0f), Clamp01(g / 255.0f), Clamp01(b / 255.0f)};
}

}  // namespace engine

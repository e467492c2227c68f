#pragma once
// A light in the scene: the sun (directional, along the object's +z), a point light or a
// spot light (a cone along +z).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;               // point and spot reach, world units
    float spotAngle = 30.0f;           // full cone angle, degrees
    float colorTemperature = 6570.0f;  // kelvin; used when useColorTemperature is on
    bool useColorTemperature = false;
    bool shadows = true;

    // The colour the light casts: its colour, tinted by its temperature when that is on, times
    // the intensity (alpha left at 1).
    glm::vec3 EffectiveColor() const;
    // The share (0..1) of a point or spot light's colour that reaches `point`: it falls off
    // steeply near the light, to nothing at the range and, for a spot, towards the edge of the cone. The
    // sun reaches everywhere (1). The window renderer's shader uses the same curve.
    float ReachAt(const glm::vec3& point) const;
    // How fast the light fades with distance: at a fifth of the range half of it is left.
    static constexpr float FalloffSteepness = 25.0f;
    // The spot cone's edge softness: the inner cone, at full light, is this share of the angle.
    static constexpr float SpotInnerShare = 0.8f;

    // The tint of a black body at `kelvin` (1000..40000 K), 6500 K being about white.
    static glm::vec3 ColorFromTemperature(float kelvin);
};

}  // namespace engine

#pragma once
// Scene-wide lighting: the ambient light every surface gets, the fog and the sky. One per
// scene, on any object; the first enabled one counts. The settings belong to their scene, sky
// material included, so what a level does to them (a tinted sky, a fog colour) goes when the
// level's scene goes: a scene without settings shows the defaults below.
#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// Distance fog: surfaces fade into the colour with exp(-(density * distance)^2).
struct Fog {
    bool enabled = false;
    glm::vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;

    // How much of a surface at `distance` from the eye still shows (1 near, towards 0 far).
    float Visibility(float distance) const;
};

class RenderSettings : public Component {
public:
    static constexpr const char* TintProperty = "_Tint";
    static constexpr glm::vec4 DefaultSkyColor{0.19f, 0.30f, 0.47f, 1.0f};

    glm::vec4 ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    Fog fog;
    // The sky behind cameras that clear to it: its colour times its "_Tint" colour (white when
    // never set), or its texture wrapped around the view when it names one.
    Material skybox = DefaultSkybox();

    // The sky's colour before the tint ("skyColor" in scene data).
    const glm::vec4& skyColor() const { return skybox.color; }
    void SetSkyColor(const glm::vec4& color) { skybox.color = color; }
    // What the sky shows where it has no texture.
    glm::vec4 SkyTint() const;

    static Material DefaultSkybox();

    // The first enabled settings on an active object (persistent objects first, then the
    // active scene); null if none.
    static RenderSettings* Active();
    // The fog in effect: the active settings' or, without any, none.
    static Fog ActiveFog();
};

}  // namespace engine

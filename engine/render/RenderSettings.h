#pragma once
// Scene-wide lighting: the ambient light every surface gets and the sky colour behind the
// scene. One per scene, on any object; the first enabled one counts.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class RenderSettings : public Component {
public:
    glm::vec4 ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    glm::vec4 skyColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The first enabled settings on an active object (persistent objects first, then the
    // active scene); null if none.
    static RenderSettings* Active();
};

}  // namespace engine

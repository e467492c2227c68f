#pragma once
// A jagged electric arc between two points, redrawn with fresh jitter every frame it is active.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class LightningBolt : public Component {
public:
    glm::vec3 start{0.0f};  // local to the object
    glm::vec3 end{0.0f, 1.0f, 0.0f};
    int segments = 8;
    float jitter = 0.2f;  // largest sideways offset of a joint, world units
    float width = 0.05f;
    glm::vec4 color{0.6f, 0.8f, 1.0f, 1.0f};
    bool active = true;
};

}  // namespace engine

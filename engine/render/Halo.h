#pragma once
// A soft glow around its object (a lit lamp, a live button): drawn while the component is
// enabled on an active object, a disc of `color` fading out over `size` world units from the
// object's position, added over what is behind it.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Halo : public Component {
public:
    glm::vec4 color{1.0f, 0.9f, 0.6f, 1.0f};
    float size = 0.5f;  // radius of the glow, world units

    // Glowing this frame: enabled on an active object, with a size and some colour.
    bool shining() const { return isActiveAndEnabled() && size > 0.0f && color.a > 0.0f; }
};

}  // namespace engine

#pragma once
// Draws a rope or cable as a round tube through a chain of world points, which whoever moves
// the rope (its solver) writes each frame. The drawn radius is half of thickness x
// thicknessScale, so content can thin a rope for a smaller room without touching its data.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RopeRenderer : public Component {
public:
    // Scene data.
    float thickness = 0.03f;
    float thicknessScale = 1.0f;
    int sides = 6;  // of the tube's cross-section
    glm::vec4 color{0.45f, 0.33f, 0.2f, 1.0f};

    // The chain, world space.
    std::vector<glm::vec3> points;

    float DrawnThickness() const { return thickness * thicknessScale; }
};

}  // namespace engine

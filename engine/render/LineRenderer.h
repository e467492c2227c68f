#pragma once
// A polyline drawn as a flat strip of constant width: ropes, aim lines, bolts.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    bool useWorldSpace = true;  // points are world positions; off: local to the object
    float width = 0.1f;
    glm::vec4 color{1.0f};
    bool loop = false;  // joins the last point back to the first

    void SetPositions(std::vector<glm::vec3> positions) { points = std::move(positions); }
    int positionCount() const { return static_cast<int>(points.size()); }
    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPoints() const;
};

}  // namespace engine

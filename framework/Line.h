#pragma once
// One straight rail of a rail drag: two end markers in the scene and their world positions.
// A rail whose markers coincide is a single point; every nearest-point question about it
// answers that point.
#include <array>
#include <glm/glm.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

class Line {
public:
    // Scene data: the start and end markers.
    engine::Ref<engine::GameObject> p0;
    engine::Ref<engine::GameObject> p1;

    std::array<glm::vec3, 2> points{glm::vec3(0.0f), glm::vec3(0.0f)};  // world start and end
    bool active = false;                                                // the dragged object is within reach

    void Init() { UpdateLinePoints(); }
    // Takes the markers' present world positions; a missing marker keeps its last point.
    void UpdateLinePoints();
    // The point of the segment nearest to a world position.
    glm::vec3 GetPoint(const glm::vec3& position) const;

    const glm::vec3& start() const { return points[0]; }
    const glm::vec3& end() const { return points[1]; }
};

}  // namespace game

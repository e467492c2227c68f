/*
 * Finds the opposite corners of a mesh's bounding box by scanning all its vertices on each call,
 * with nothing cached.
 */
#include "engine/render/gl/MeshData.h"

#include <algorithm>

namespace engine {

glm::vec3 MeshData::BoundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    // Starting from a real vertex instead of zero keeps the origin out of a box that lies away
    // from it.
    glm::vec3 low = vertices.front().position;
    for (const MeshVertex& v : vertices) low = glm::min(low, v.position);
    return low;
}

glm::vec3 MeshData::BoundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 high = vertices.front().position;
    for (const MeshVertex& v : vertices) high = glm::max(high, v.position);
    return high;
}

}  // namespace engine

#include "engine/render/LineRenderer.h"

#include "engine/scene/Transform.h"

namespace engine {

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<glm::vec3> world;
    world.reserve(points.size());
    for (const glm::vec3& p : points) world.push_back(transform().TransformPoint(p));
    return world;
}

}  // namespace engine

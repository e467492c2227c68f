#pragma once
// A triangle mesh on the CPU, as the shape generators and the model loader make it and the
// renderer uploads it. Triangles wind so that (b - a) x (c - a) points out of the surface,
// which in the left-handed world shows clockwise on screen.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshVertex.h"

namespace engine {

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // three a triangle

    // The box around every vertex (zero when empty).
    glm::vec3 BoundsMin() const;
    glm::vec3 BoundsMax() const;
};

}  // namespace engine

#pragma once
// One corner of a triangle mesh, shared by the models the engine reads and the meshes the
// renderer uploads, so a model's vertices draw as they are.
#include <glm/glm.hpp>

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};  // v runs down the picture (row 0 at the top)
};

}  // namespace engine

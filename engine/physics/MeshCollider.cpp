#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    meshVertices = std::move(vertices);
    meshIndices = std::move(indices);
    ++revision;
}

void MeshCollider::ClearMesh() {
    meshVertices.clear();
    meshIndices.clear();
    ++revision;
}

void MeshCollider::Awake() {
    if (auto bounds = ObjectBounds()) fallback = *bounds;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    if (hasMesh()) {
        shape.kind = ColliderShape::Kind::Mesh;
        shape.center = center;
        shape.vertices = &meshVertices;
        shape.indices = &meshIndices;
        shape.meshRevision = revision;
    } else {
        shape.kind = ColliderShape::Kind::Box;
        shape.center = center + fallback.center;
        shape.size = fallback.size;
    }
    return shape;
}

}  // namespace engine

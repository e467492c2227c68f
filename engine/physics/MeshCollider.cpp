/*
 * Holds a triangle mesh, given by code or copied from a BoundsSource at wake, and reports it as a
 * mesh shape, or as a fallback box when there is none. The shape only points at the stored
 * vectors, so revision is what shows the physics world that their contents changed.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/scene/GameObject.h"

namespace engine {

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    meshVertices = std::move(vertices);
    meshIndices = std::move(indices);
    fromModel = false;
    ++revision;
}

void MeshCollider::ClearMesh() {
    meshVertices.clear();
    meshIndices.clear();
    fromModel = false;
    ++revision;
}

void MeshCollider::Awake() {
    // Taken even when a mesh is present, because ClearMesh can bring the box back later.
    if (auto bounds = ObjectBounds()) fallback = *bounds;
    // A mesh given by code before the object woke wins over the model's.
    if (hasMesh()) return;
    for (const auto& c : gameObject().components()) {
        const auto* source = dynamic_cast<const BoundsSource*>(c.get());
        std::vector<glm::vec3> vertices;
        std::vector<uint32_t> indices;
        if (source && source->LocalTriangles(vertices, indices)) {
            SetMesh(std::move(vertices), std::move(indices));
            // SetMesh has just cleared this flag, so it is set after the call.
            fromModel = true;
            return;
        }
    }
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

#pragma once
// A triangle mesh collider. As it wakes it takes the triangles of its object's model (so a
// ray through the hollow of a bowl or an arch passes); on a primitive, or without a model, it
// stands in as the box of its object's mesh bounds. Inside a moving rigid body the mesh
// collides as its convex hull.
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Vertices in the object's own space; three indices per triangle.
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    void ClearMesh();
    bool hasMesh() const { return !meshIndices.empty(); }
    // True while the mesh is the one taken from the object's model.
    bool meshFromModel() const { return fromModel; }

    ColliderShape Shape() const override;
    void Awake() override;

private:
    std::vector<glm::vec3> meshVertices;
    std::vector<uint32_t> meshIndices;
    uint64_t revision = 0;
    bool fromModel = false;
    Bounds fallback{glm::vec3(0.0f), glm::vec3(1.0f)};
};

}  // namespace engine

#pragma once
// An axis-aligned box in an object's own space, and the mix-in through which a component
// (the mesh renderer) tells others how big its object's mesh is. Colliders added without a
// size fit themselves to it, and a mesh collider takes its triangles.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine {

struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
};

class BoundsSource {
public:
    virtual ~BoundsSource() = default;
    // The mesh's box in the object's local space; none while there is no mesh.
    virtual std::optional<Bounds> LocalBounds() const = 0;
    // The mesh's triangles in the object's local space (three indices a triangle); false when
    // the mesh is not a triangle list a collider can take (the primitive shapes).
    virtual bool LocalTriangles(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const {
        (void)vertices;
        (void)indices;
        return false;
    }
};

}  // namespace engine

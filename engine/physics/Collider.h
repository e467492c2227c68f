#pragma once
// The base of every collider: a shape on a game object that ray casts can hit, triggers can
// overlap and rigid bodies collide with. It is in the physics world exactly while it is
// enabled on an active object, so a switched-off collider is never hit.
#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

// A collider's shape in its object's own space, before the object's world scale applies.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                              // box
    float radius = 0.5f;                               // sphere, capsule
    float height = 2.0f;                               // capsule, end to end
    int direction = 1;                                 // capsule axis: 0 x, 1 y, 2 z
    const std::vector<glm::vec3>* vertices = nullptr;  // mesh
    const std::vector<uint32_t>* indices = nullptr;
    uint64_t meshRevision = 0;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    ~Collider() override;

    // Authored settings; a change takes effect at the next physics step or ray cast.
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The shape as it stands now (the physics world rebuilds its copy when this changes).
    virtual ColliderShape Shape() const = 0;

    // True while the collider is in a physics world.
    bool inWorld() const { return physics != nullptr; }
    // The body this collider moves with: the nearest rigid body on its object or an ancestor.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The mesh bounds of this collider's object, when one of its components provides them.
    std::optional<Bounds> ObjectBounds() const;

private:
    friend class PhysicsWorld;
    void LeaveWorld();
    PhysicsWorld* physics = nullptr;
    ColliderRecord* record = nullptr;
};

}  // namespace engine

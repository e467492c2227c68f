#pragma once
// The physics of the current world, on Bullet: every enabled collider and rigid body of the
// active objects, ray casts against them, and trigger overlaps. The owner (the app, or a
// test) registers it as the world's service; the app steps it once a frame with the frame's
// game delta and it runs fixed 0.02 s steps, reporting trigger overlaps after each.
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace engine {

class Collider;
class GameObject;
struct ColliderRecord;
class World;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Rigidbody* rigidbody = nullptr;    // the body the collider moves with, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // faces back along the ray
    float distance = 0.0f;
};

class PhysicsWorld {
public:
    static constexpr float kFixedTimeStep = 0.02f;
    static constexpr uint32_t kAllLayers = 0xffffffffu;
    // Rays longer than this are cut to it (keeps Bullet's hit fractions precise).
    static constexpr float kMaxRayLength = 100000.0f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics service of the current world, or null.
    static PhysicsWorld* Current();
    // Becomes the world's physics service and takes in the colliders and bodies already
    // enabled on its active objects.
    void Install(World& world);

    glm::vec3 gravity() const { return gravityVector; }
    void SetGravity(const glm::vec3& value);

    // Advances by a frame's game time: as many fixed steps as the accumulated time holds,
    // triggers reported after each.
    void Step(float deltaTime);
    // Pushes moved transforms and changed collider settings into the physics world. Step and
    // the ray casts do this themselves; objects left alone cost nothing.
    void SyncTransforms();

    // The nearest hit of enabled colliders on active objects within maxDistance, on a layer
    // in layerMask (bit n for layer n). Triggers are skipped unless hitTriggers.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kMaxRayLength, uint32_t layerMask = kAllLayers,
                                      bool hitTriggers = false);
    // Every collider the ray hits, nearest first, one hit each.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kMaxRayLength, uint32_t layerMask = kAllLayers,
                                       bool hitTriggers = false);

    // Diagnostics.
    size_t colliderCount() const;
    size_t bodyCount() const;
    // Colliders and bodies the last Step (or SyncTransforms) had to update: zero when nothing
    // moved or changed.
    size_t lastSyncCount() const { return syncCount; }
    // Fixed steps the last Step ran.
    int lastStepCount() const { return stepCount; }

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

    // Body actions for Rigidbody.
    void AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode);
    void AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode);
    glm::vec3 Velocity(const Rigidbody& body, bool angular) const;
    void SetVelocity(Rigidbody& body, const glm::vec3& value, bool angular);
    bool IsSleeping(const Rigidbody& body) const;
    void WakeUp(Rigidbody& body);
    static Rigidbody* BodyOf(const ColliderRecord* record);

    std::vector<RaycastHit> Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                 uint32_t layerMask, bool hitTriggers, bool all);

    std::unique_ptr<Impl> impl;
    glm::vec3 gravityVector{0.0f, -9.81f, 0.0f};
    float accumulator = 0.0f;
    size_t syncCount = 0;
    int stepCount = 0;
};

}  // namespace engine

#pragma once
// A rigid body: the colliders on its object (and on descendants without a body of their own)
// move as one. A kinematic body follows its transform and pushes dynamic ones; a dynamic body
// is moved by gravity, forces and impulses and writes its pose into the transform.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct BodyRecord;

enum class ForceMode {
    Force,           // mass * distance / time^2, spread over the next step
    Acceleration,    // distance / time^2, regardless of mass
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, regardless of mass
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Authored settings; a change takes effect at the next physics step or the next call on the body.
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0.0f;  // linear: the speed lost per second is about speed * drag
    float angularDrag = 0.05f;

    // Pushes, in world axes (the Relative forms take the object's own axes). A kinematic body
    // or one outside the physics world ignores them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddTorqueImpulse(const glm::vec3& torque) { AddTorque(torque, ForceMode::Impulse); }

    // World-space velocity; angular velocity in radians per second.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);

    bool IsSleeping() const;
    void WakeUp();
    bool inWorld() const { return physics != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void LeaveWorld();
    PhysicsWorld* physics = nullptr;
    BodyRecord* record = nullptr;
};

}  // namespace engine

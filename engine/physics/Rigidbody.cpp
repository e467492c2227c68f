/*
 * Connects a rigid body component to the physics world it is registered with and forwards forces,
 * velocities and sleep queries to it. The link is the physics pointer, which is never assigned
 * here: PhysicsWorld, a friend, manages it. While it is null, actions do nothing and queries
 * return zero or false.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Rigidbody::~Rigidbody() { LeaveWorld(); }

// Without a current physics world the body stays outside, and nothing here tries again until the
// next OnEnable.
void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() { LeaveWorld(); }

void Rigidbody::OnDestroy() { LeaveWorld(); }

// Shared by disable, destroy and the destructor; the null test lets it run on a body that never
// joined.
void Rigidbody::LeaveWorld() {
    if (physics) physics->Unregister(*this);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (physics) physics->AddForce(*this, force, mode);
}

// Only the direction is turned into world axes here; AddForce does the rest.
void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (physics) physics->AddTorque(*this, torque, mode);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

glm::vec3 Rigidbody::velocity() const { return physics ? physics->Velocity(*this, false) : glm::vec3(0.0f); }

void Rigidbody::SetVelocity(const glm::vec3& value) {
    if (physics) physics->SetVelocity(*this, value, false);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return physics ? physics->Velocity(*this, true) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    if (physics) physics->SetVelocity(*this, value, true);
}

bool Rigidbody::IsSleeping() const { return physics && physics->IsSleeping(*this); }

void Rigidbody::WakeUp() {
    if (physics) physics->WakeUp(*this);
}

}  // namespace engine

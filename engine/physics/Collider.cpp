/*
 * Keeps a collider's registration with the physics world in step with its enabled state, and finds
 * the object's bounds for shapes that fit themselves.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

Collider::~Collider() { LeaveWorld(); }

Rigidbody* Collider::attachedRigidbody() const { return PhysicsWorld::BodyOf(record); }

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::OnDestroy() { LeaveWorld(); }

// Disabling, destroying and the destructor can all lead here; after the first, physics is null and
// nothing happens.
void Collider::LeaveWorld() {
    if (physics) physics->Unregister(*this);
}

std::optional<Bounds> Collider::ObjectBounds() const {
    for (const auto& c : gameObject().components()) {
        if (const auto* source = dynamic_cast<const BoundsSource*>(c.get())) {
            if (auto bounds = source->LocalBounds()) return bounds;
        }
    }
    return std::nullopt;
}

}  // namespace engine

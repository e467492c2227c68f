/*
 * Enters the eight physics component types in the shared component registry, each under a string
 * name. A registration names a type, then chains one string and member pointer per authored field,
 * so the strings are separate from the C++ identifiers and do not follow a renamed member. State
 * the components work out while running, such as a rope's particle positions, gets no entry.
 */
#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ClothAttachment.h"
#include "engine/physics/ClothSolver.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RopeSolver.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // The isTrigger and center members are reached through Collider, and each collider
    // registration lists them again beside the fields of its own shape.
    registry.Register<BoxCollider>("BoxCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("size", &BoxCollider::size);
    // A radius left at 0 is a request, not a size: SphereCollider::Awake replaces it with a fitted
    // one.
    registry.Register<SphereCollider>("SphereCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("radius", &SphereCollider::radius);
    registry.Register<CapsuleCollider>("CapsuleCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Only the shared collider fields are listed; no shape dimension is registered for this type.
    registry.Register<MeshCollider>("MeshCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
    // These are the five authored settings; velocities are reached through methods on the body and
    // have no field here.
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag);

    registry.Register<ClothSolver>("ClothSolver")
        .Field("columns", &ClothSolver::columns)
        .Field("rows", &ClothSolver::rows)
        .Field("width", &ClothSolver::width)
        .Field("height", &ClothSolver::height)
        .Field("gravity", &ClothSolver::gravity)
        .Field("iterations", &ClothSolver::iterations)
        .Field("damping", &ClothSolver::damping)
        .Field("floorHeight", &ClothSolver::floorHeight)
        .Field("tileDepth", &ClothSolver::tileDepth)
        .Field("colors", &ClothSolver::colors);

    // Detach is a method, so it is entered as an operation, not as a field.
    registry.Register<ClothAttachment>("ClothAttachment")
        .Field("target", &ClothAttachment::target)
        .Field("particles", &ClothAttachment::particles)
        .Operation("Detach", &ClothAttachment::Detach);

    // Build reads length and segments once, whereas gravity, iterations and damping are read again
    // in each step.
    registry.Register<RopeSolver>("RopeSolver")
        .Field("startAnchor", &RopeSolver::startAnchor)
        .Field("endAnchor", &RopeSolver::endAnchor)
        .Field("length", &RopeSolver::length)
        .Field("segments", &RopeSolver::segments)
        .Field("gravity", &RopeSolver::gravity)
        .Field("iterations", &RopeSolver::iterations)
        .Field("damping", &RopeSolver::damping);
}

}  // namespace engine

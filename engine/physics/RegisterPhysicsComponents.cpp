#include "engine/physics/RegisterPhysicsComponents.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterPhysicsComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<BoxCollider>("BoxCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center)
        .Field("size", &BoxCollider::size);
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
    registry.Register<MeshCollider>("MeshCollider")
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag);
}

}  // namespace engine

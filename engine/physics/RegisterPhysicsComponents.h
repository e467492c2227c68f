#pragma once

namespace engine {

// Registers the collider and rigid body types and their authored fields with the component registry.
void RegisterPhysicsComponents();

}  // namespace engine

#pragma once
// One registration function per engine module; each registers that module's component
// types and their authored fields with the component registry.
namespace engine {

void RegisterTweenComponents();
void RegisterPhysicsComponents();
void RegisterRenderComponents();
void RegisterUiComponents();
void RegisterAnimComponents();
void RegisterPlatformComponents();

// All of the above, once; later calls do nothing.
void RegisterEngineComponents();

}  // namespace engine

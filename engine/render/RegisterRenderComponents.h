#pragma once

namespace engine {

// Registers the render components, their authored fields, the shape, light and space names
// and the material and bloom records with the component registry.
void RegisterRenderComponents();

}  // namespace engine

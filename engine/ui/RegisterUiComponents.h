#pragma once

namespace engine {

// Registers the canvas component types and their authored fields with the component registry.
void RegisterUiComponents();

}  // namespace engine

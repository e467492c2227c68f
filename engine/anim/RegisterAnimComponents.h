#pragma once

namespace engine {

// Registers the animator and its authored records with the component registry.
void RegisterAnimComponents();

}  // namespace engine

#pragma once

namespace game {

// Registers the level framework's component types and their authored fields.
void RegisterFrameworkComponents();

}  // namespace game

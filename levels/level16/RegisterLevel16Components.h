#pragma once

namespace game {

// Registers the level 16 script, its views, the tutorials and their parts (the cloth, the
// doll's limbs, the wings' beat counter, the cut-away walls) with the component registry.
// Needs the framework's types registered first; safe to call more than once.
void RegisterLevel16Components();
// Declares the scene checks of the room's own components (called by the above).
void RegisterLevel16Checks();

}  // namespace game

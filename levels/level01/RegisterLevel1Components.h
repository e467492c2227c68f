#pragma once

namespace game {

// Registers the level 1 script and the components unique to its room with the component
// registry. Needs the framework's types registered first; safe to call more than once.
void RegisterLevel1Components();

}  // namespace game

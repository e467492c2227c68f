#pragma once

namespace game {

// Registers the components of every level, after the framework types they build on. Safe to
// call more than once.
void RegisterLevels();

}  // namespace game

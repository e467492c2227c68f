#pragma once

namespace game {

// Registers the start-up and flow component types (the start-up object, the game flow, the
// touch layer, the AR session, the transition overlay) with their authored fields. Safe to
// call more than once.
void RegisterFlowComponents();

}  // namespace game

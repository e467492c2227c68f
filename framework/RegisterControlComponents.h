#pragma once

namespace game {

// Registers the controls (rotators, sliders, the idle rotator, drag areas, rails, free drag)
// and the reactive components with their authored fields. Registers the framework's shared
// component fields first when they are not there yet.
void RegisterControlComponents();

}  // namespace game

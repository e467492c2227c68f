#pragma once

namespace game {

// Registers the core's component types with their authored fields (the sound engine, the
// quality service, the decoration components), the quality and screen-shape names, and the
// records of the tuning asset and the camera poses, so scene files and Settings.json can hold
// them. Safe to call more than once.
void RegisterCoreComponents();

}  // namespace game

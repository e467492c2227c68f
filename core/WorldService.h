#pragma once
// The current world's service of a type (the audio manager, the device, the platform
// services), or null when there is no world or no such service: the core services then do
// nothing rather than fail.
#include "engine/scene/World.h"

namespace game {

template <class T>
T* WorldService() {
    engine::World* world = engine::World::Current();
    return world ? world->GetService<T>() : nullptr;
}

}  // namespace game

#include "engine/render/ModelSource.h"

#include "engine/scene/World.h"

namespace engine {

// Looked up afresh on each call; null without a world.
ModelSource* ModelSource::Current() {
    World* world = World::Current();
    return world ? world->GetService<ModelSource>() : nullptr;
}

}  // namespace engine

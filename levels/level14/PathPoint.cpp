/*
 * Registers the track point component, so that scene data can fill its two links and its reverser
 * flag by name.
 */
#include "levels/level14/PathPoint.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void RegisterPathPoint() {
    engine::ComponentRegistry::Instance()
        .Register<PathPoint>("PathPoint")
        .Field("nextPoint", &PathPoint::nextPoint)
        .Field("prevPoint", &PathPoint::prevPoint)
        .Field("isReverser", &PathPoint::isReverser);
}

}  // namespace game

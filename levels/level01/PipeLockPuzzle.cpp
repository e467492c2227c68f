/*
 * Registers the pipe piece and its one field, correctPos, so that scene data can set it.
 */
#include "levels/level01/PipeLockPuzzle.h"

#include "engine/scene/ComponentRegistry.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void RegisterPipeLockPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<PipeLockPuzzle>("PipeLockPuzzle")
        .Field("correctPos", &PipeLockPuzzle::correctPos);
}

}  // namespace game

// The level base, its AR stand, the room's cutaway walls, and the inventory bar and heads-up display it
// drives, as scene files name them. Level scripts register themselves with Inherit("Level").
#include "framework/FrameworkRegistrations.h"
#include "framework/Level.h"

namespace game {

void RegisterLevelComponents() {
    RegisterLevel();
    RegisterStand();
    // Walls that step aside for the orbiting camera, which every room can use.
    RegisterCutawayWall();

    // The heads-up display is registered with the menus (RegisterMenuComponents), whose fields
    // it takes.
}

}  // namespace game

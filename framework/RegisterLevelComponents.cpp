// The level base, its AR stand, and the inventory bar and heads-up display it drives, as scene
// files name them. Level scripts register themselves with Inherit("Level").
#include "framework/FrameworkRegistrations.h"
#include "framework/Level.h"

namespace game {

void RegisterLevelComponents() {
    RegisterLevel();
    RegisterStand();

    // The heads-up display is registered with the menus (RegisterMenuComponents), whose fields
    // it takes.
}

}  // namespace game

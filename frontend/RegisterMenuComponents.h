#pragma once

namespace game {

// Registers the menu framework's, the window stack's and the windows' component types with
// their authored fields.
void RegisterMenuComponents();

}  // namespace game

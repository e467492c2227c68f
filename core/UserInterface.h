#pragma once
// The user-interface root (full-screen menus and the window stack) as the start-up object sees
// it. The start-up object lives below the front end, so it reaches the menus through this base;
// the front end's UIManager is the one implementation.
#include "engine/scene/Component.h"

namespace game {

class UserInterface : public engine::Component {
public:
    // Called during start-up: initialises every menu and the window stack, all closed.
    virtual void Init() = 0;
    // Closes the open menu, opens this one and announces it (system event OpenMenu).
    virtual void OpenMenu(int menuId) = 0;
    virtual void EnableVignette(bool flag) = 0;
    // Back on the full-screen menus (the window stack has none open).
    virtual void GoBack() = 0;
};

}  // namespace game

#pragma once
// The credits window. Its logo hides a developer switch: every tenth tap shows or hides the
// frame-rate overlay.
#include "frontend/Window.h"

namespace game {

class Credits : public Window {
public:
    static constexpr int TAPS_TO_TOGGLE = 10;

    // Logo taps since the overlay last toggled.
    int count = 0;

    // Bound in the scene to a tap on the credits logo.
    void LogoTap();
};

}  // namespace game

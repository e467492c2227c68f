#include "frontend/Credits.h"

#include "core/Main.h"

namespace game {

void Credits::LogoTap() {
    if (count == TAPS_TO_TOGGLE - 1) {
        if (Main::instance) Main::instance->ToggleFpsOverlay();
        count = 0;
        return;
    }
    ++count;
}

}  // namespace game

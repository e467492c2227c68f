/*
 * Counts logo taps and passes the toggle on to Main.
 */
#include "frontend/Credits.h"

#include "core/Main.h"
#include "engine/scene/ComponentRegistry.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void Credits::LogoTap() {
    // The test comes before the increment: nine taps raise count from 0 to 9, and the tenth
    // toggles and sets it back to 0.
    if (count == TAPS_TO_TOGGLE - 1) {
        if (Main::instance) Main::instance->ToggleFpsOverlay();
        count = 0;
        return;
    }
    ++count;
}

// ---- registration ------------------------------------------------------------------------

void RegisterCredits() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<Credits>("Credits").Inherit("Window").Operation("LogoTap", &Credits::LogoTap);
}

}  // namespace game

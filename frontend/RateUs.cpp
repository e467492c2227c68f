/*
 * Sends the player to the rating page on a tap and reports the window's closing to the game.
 */
#include "frontend/RateUs.h"

#include "core/Game.h"
#include "core/Main.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void RateUs::ButtonClicked(engine::Button* button) {
    Window::ButtonClicked(button);
    if (!button) return;
    if (button->gameObject().name() == RATE_US_BUTTON && Main::instance) Main::instance->OpenURL(0);
}

// The base closes the window first, so RateUsClosed runs after Window::Close has returned; without
// a Game nobody is told.
void RateUs::Close() {
    Window::Close();
    if (Game::instance) Game::instance->RateUsClosed();
}

// ---- registration ------------------------------------------------------------------------

void RegisterRateUs() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<RateUs>("RateUs").Inherit("Window");
}

}  // namespace game

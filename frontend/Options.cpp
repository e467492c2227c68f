/*
 * Routes taps in the options window by the name of the tapped button's object. Other windows are
 * opened through Windows, while the rating page and the two menu jumps go through Main. Either
 * singleton may be absent, and the tap then skips that call.
 */
#include "frontend/Options.h"

#include "core/Main.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendRegistrations.h"
#include "frontend/Windows.h"

namespace game {
namespace {

void OpenFromOptions(Windows::WindowType type) {
    if (Windows::instance) Windows::instance->OpenWindow(type, false);
}

}  // namespace

void Options::Init(IUIParent* parent) { Window::Init(parent); }

// The base class gets each tap first, even one with a null button; the name comparison below needs
// a real one.
void Options::ButtonClicked(engine::Button* button) {
    Window::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    Main* flow = Main::instance;
    if (name == NOTES_BUTTON) {
        OpenFromOptions(Windows::WindowType::NOTES);
    } else if (name == HOW_TO_PLAY_BUTTON) {
        OpenFromOptions(Windows::WindowType::HOWTOPLAY);
    } else if (name == SETTINGS_BUTTON) {
        OpenFromOptions(Windows::WindowType::SETTINGS);
    } else if (name == CREDITS_BUTTON) {
        OpenFromOptions(Windows::WindowType::CREDITS);
    } else if (name == RATE_US_BUTTON) {
        if (flow) flow->OpenURL(0);
    } else if (name == ACHIEVEMENTS_BUTTON) {
        engine::Log::Info("Open Achievements");
    } else if (name == TO_LEVEL_SELECT_BUTTON) {
        // GoBack stands outside the check, so it runs even when there is no Main to change the
        // menu.
        if (flow) flow->GotoMenu(Main::CHAPTER_MENU);
        GoBack();
    } else if (name == MAIN_MENU_BUTTON) {
        if (flow) flow->GotoMenu(Main::MAIN_MENU);
        GoBack();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterOptions() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Options>("Options").Inherit("Window");
}

}  // namespace game

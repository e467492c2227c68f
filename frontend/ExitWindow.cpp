/*
 * Tells the two answers apart by the name of the button's game object, so renaming either object
 * in the scene disconnects its answer.
 */
#include "frontend/ExitWindow.h"

#include "core/WorldService.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "frontend/FrontendRegistrations.h"

namespace game {

void ExitWindow::ButtonClicked(engine::Button* button) {
    // The base handler sees each click first, even one with a null button; the test below protects
    // only the name lookup.
    Window::ButtonClicked(button);
    if (!button) return;
    const std::string& name = button->gameObject().name();
    if (name == YES_BUTTON) {
        // Without a device only a warning is logged and the window stays open.
        if (engine::Device* device = WorldService<engine::Device>()) {
            device->Quit();
        } else {
            engine::Log::Warning("Exit window: no device to quit");
        }
    } else if (name == NO_BUTTON) {
        GoBack();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterExitWindow() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<ExitWindow>("ExitWindow").Inherit("Window");
}

}  // namespace game

/*
 * Registers the event names and the framework's basic component types, and ends by declaring the
 * content checks.
 */
#include "framework/RegisterFrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/IComponentEventReceiver.h"
#include "framework/RegisterContentChecks.h"

namespace game {

void RegisterFrameworkComponents() {
    using engine::RegisterEnum;
    RegisterEnum<ComponentEventType>({
        {"Start", ComponentEventType::Start},
        {"Stop", ComponentEventType::Stop},
        {"Update", ComponentEventType::Update},
        {"Snap", ComponentEventType::Snap},
        {"Action", ComponentEventType::Action},
        {"Tap", ComponentEventType::Tap},
        {"Finish", ComponentEventType::Finish},
        {"MouseDown", ComponentEventType::MouseDown},
        {"MouseUp", ComponentEventType::MouseUp},
    });
    RegisterBaseComponent();
    RegisterTouchable();
    RegisterView();
    RegisterMainDoorView();
    RegisterLineDragPuzzle();
    RegisterPuzzle();
    RegisterInteractable();
    RegisterExit();

    // This call guards itself against repeats. When RegisterControlComponents leads here, the
    // checks for rotators and sliders are declared before those controls are registered, so
    // declaring a check must not depend on the component's registry entry.
    RegisterContentChecks();
}

}  // namespace game

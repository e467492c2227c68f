/*
 * Replaces only the release of the drag rotator; set-up and press pass straight to the base class.
 */
#include "framework/DragRotatorCustom.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Rotator.h"
#include "framework/RotatorSoundsController.h"

namespace game {

void DragRotatorCustom::Init() { DragRotator::Init(); }

void DragRotatorCustom::OnPress() { DragRotator::OnPress(); }

void DragRotatorCustom::OnRelease() {
    if (!dragging) return;
    DispatchEvent(ComponentEventType::Stop);
    dragging = false;
    // The tap reaction and the snap run after `dragging` is cleared, and an unmoved release can do
    // both. The sound companion is told last, whether or not a snap took place.
    if (!moved) OnTap();
    if (snap) Snap();
    if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnRotStop();
}

// ---- registration ------------------------------------------------------------------------

void RegisterDragRotatorCustom() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    RotatorFields(registry.Register<DragRotatorCustom>("DragRotatorCustom"))
        .Field("xToY", &DragRotatorCustom::xToY);
}

}  // namespace game

#include "framework/DragRotatorCustom.h"

#include "framework/RotatorSoundsController.h"

namespace game {

void DragRotatorCustom::Init() { DragRotator::Init(); }

void DragRotatorCustom::OnPress() { DragRotator::OnPress(); }

void DragRotatorCustom::OnRelease() {
    if (!dragging) return;
    DispatchEvent(ComponentEventType::Stop);
    dragging = false;
    if (!moved) OnTap();
    if (snap) Snap();
    if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnRotStop();
}

}  // namespace game

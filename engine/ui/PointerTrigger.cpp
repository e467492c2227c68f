/*
 * A press or release reaches the public event's listeners first, then the calls authored in data;
 * Awake makes sure a rect exists.
 */
#include "engine/ui/PointerTrigger.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PointerTrigger::Awake() { RectTransform::Of(gameObject()); }

void PointerTrigger::OnPointerDown(const PointerEvent& event) {
    onDown.Invoke(event);
    InvokeAll(downCalls);
}

void PointerTrigger::OnPointerUp(const PointerEvent& event) {
    onUp.Invoke(event);
    InvokeAll(upCalls);
}

}  // namespace engine

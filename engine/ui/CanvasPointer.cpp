/*
 * Keeps one Held record per pointer id from press to release and turns raw pointer events into
 * component calls. Press finds the topmost hit and records the press receivers and the drag target
 * separately; Move measures from the press position until a drag begins; Release removes the
 * record and sends the closing calls. Objects are held through Ref and looked up again before use,
 * because a handler may remove them.
 */
#include "engine/ui/CanvasPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/DragHandler.h"

namespace engine {

namespace {

std::vector<DragHandler*> DragHandlersOn(GameObject& object) {
    std::vector<DragHandler*> found;
    for (const auto& c : object.components())
        if (auto* handler = dynamic_cast<DragHandler*>(c.get());
            handler && c->isActiveAndEnabled() && !c->IsDestroying())
            found.push_back(handler);
    return found;
}

}  // namespace

bool CanvasPointer::Press(const PointerEvent& event) {
    if (auto it = pointers.find(event.pointerId); it != pointers.end()) {
        // A press without a release before it: close the old one first.
        PointerEvent up = event;
        up.position = it->second.lastPosition;
        Release(up);
    }
    const std::vector<UiHit> hits = UiRaycast(event.position);
    // Nothing is stored for a miss, so later moves and releases of this pointer are ignored.
    if (hits.empty()) return false;

    Held held;
    held.pressPosition = event.position;
    held.lastPosition = event.position;
    if (GameObject* target = CanvasRaycaster::PressHandlerFor(*hits.front().object)) {
        held.target = Ref<GameObject>(target);
        for (const auto& c : target->components())
            if (c->HandlesPointer() && c->isActiveAndEnabled() && !c->IsDestroying())
                held.receivers.emplace_back(c.get());
    }
    if (GameObject* drag = CanvasRaycaster::DragHandlerFor(*hits.front().object))
        held.dragTarget = Ref<GameObject>(drag);
    // Stored before any handler runs, so pressTarget already answers inside OnPointerDown. The
    // loop runs over a copy because a handler may alter the record.
    Held& stored = pointers[event.pointerId] = std::move(held);
    for (const Ref<Component>& ref : std::vector<Ref<Component>>(stored.receivers))
        if (Component* c = ref.Get()) World::Guard("OnPointerDown", c, [&] { c->OnPointerDown(event); });
    return true;
}

void CanvasPointer::Move(const PointerEvent& event) {
    auto it = pointers.find(event.pointerId);
    if (it == pointers.end()) return;
    Held& held = it->second;
    const glm::vec2 delta = event.position - held.lastPosition;
    held.lastPosition = event.position;
    GameObject* dragObject = held.dragTarget.Get();
    if (!dragObject) return;
    if (!held.dragging) {
        // With a threshold of 10 and moves along x from 100 to 106 to 112, the first is swallowed;
        // the second begins the drag with delta 6, the step since the last move, not 12. A
        // distance of exactly the threshold also begins it.
        if (glm::length(event.position - held.pressPosition) < dragThreshold) return;
        held.dragging = true;
        if (held.target.Get() != dragObject) {
            // Cancel first: the OnPointerUp that SendUp delivers could otherwise count as a click
            // while the pointer is still over the button.
            for (const Ref<Component>& ref : held.receivers)
                if (auto* button = dynamic_cast<Button*>(ref.Get())) button->CancelPress();
            SendUp(held, event);
        }
        for (DragHandler* h : DragHandlersOn(*dragObject))
            World::Guard("OnBeginDrag", [&] { h->OnBeginDrag(delta); });
    }
    // A handler may have ended the drag's object; look again.
    if (GameObject* still = held.dragTarget.Get())
        for (DragHandler* h : DragHandlersOn(*still)) World::Guard("OnDrag", [&] { h->OnDrag(delta); });
}

void CanvasPointer::Release(const PointerEvent& event) {
    auto it = pointers.find(event.pointerId);
    if (it == pointers.end()) return;
    // Taken out of the map before handlers run, so a handler that presses or resets does not touch
    // this record.
    Held held = std::move(it->second);
    pointers.erase(it);
    if (held.dragging)
        if (GameObject* dragObject = held.dragTarget.Get())
            for (DragHandler* h : DragHandlersOn(*dragObject))
                World::Guard("OnEndDrag", [&] { h->OnEndDrag(); });
    SendUp(held, event);
}

void CanvasPointer::SendUp(Held& held, const PointerEvent& event) {
    std::vector<Ref<Component>> receivers;
    // Emptying the list limits each receiver to one OnPointerUp: once a drag has ended the press,
    // Release finds none left.
    receivers.swap(held.receivers);
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.Get()) World::Guard("OnPointerUp", c, [&] { c->OnPointerUp(event); });
}

GameObject* CanvasPointer::pressTarget(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : it->second.target.Get();
}

bool CanvasPointer::dragging(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it != pointers.end() && it->second.dragging;
}

}  // namespace engine

#pragma once
// Routes pointer presses, moves and releases to the canvas. A press goes to the topmost element
// under the pointer, or its nearest ancestor with a component that takes presses (a button, a
// pointer trigger); every such component on that object gets OnPointerDown, and the same
// components get OnPointerUp at the release, wherever the pointer is by then. Moving further
// than dragThreshold from the press starts a drag on the nearest DragHandler at or above the
// element (a scroll view); a drag owned by another object than the press ends that press at once,
// without a click, the way a flick over a list never presses the card it started on.
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/scene/PointerEvent.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class GameObject;

class CanvasPointer {
public:
    // Whether the press landed on a canvas element that takes rays (it may still have no handler).
    bool Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    // Drops every press without sending anything (a scene change took the elements away).
    void Reset() { pointers.clear(); }

    // The object that took the press of a pointer, if it is still held.
    GameObject* pressTarget(int pointerId = 0) const;
    bool dragging(int pointerId = 0) const;

    float dragThreshold = 10.0f;  // screen pixels

private:
    struct Held {
        Ref<GameObject> target;
        std::vector<Ref<Component>> receivers;
        Ref<GameObject> dragTarget;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
    };
    void SendUp(Held& held, const PointerEvent& event);
    std::map<int, Held> pointers;
};

}  // namespace engine

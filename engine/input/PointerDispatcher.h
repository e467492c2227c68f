#pragma once
// The road of one press: a press casts a ray from the main camera through the pointer and goes
// to every component that takes presses on the nearest enabled collider of an active object;
// the release goes to the components that got the press, wherever the pointer is by then. The
// canvas gets the same press through its own router and does not block the colliders.
#include <vector>

#include "engine/scene/PointerEvent.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasPointer.h"

namespace engine {

class Component;
class GameObject;
class Input;

class PointerDispatcher {
public:
    // Sends this frame's press, move and release of the primary pointer.
    void Dispatch(const Input& input);
    // Forgets every press without sending releases (a scene swap destroyed the receivers).
    void Reset();

    // The collider object that took the current press, if any.
    GameObject* pressedObject() const { return pressed.Get(); }
    CanvasPointer canvas;

private:
    void Press(const PointerEvent& event);
    void Release(const PointerEvent& event);
    Ref<GameObject> pressed;
    std::vector<Ref<Component>> receivers;
    glm::vec2 pressPosition{0.0f};
};

}  // namespace engine

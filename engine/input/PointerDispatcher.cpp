/*
 * Turns the frame's pointer state into press, move and release calls, for the canvas first and
 * then for components hit in the world. The receivers remembered at the press link it to its
 * release, so Dispatch has to run after Input has begun the frame.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace engine {

void PointerDispatcher::Dispatch(const Input& input) {
    PointerEvent event;
    event.position = input.pointerPosition();
    event.delta = input.pointerDelta();
    event.pressPosition = pressPosition;
    if (input.pointerPressed()) {
        pressPosition = event.pressPosition = event.position;
        Press(event);
    } else if (input.pointerHeld()) {
        canvas.Move(event);
    }
    // Not an else branch: a tap that starts and ends within one frame sends its press and then its
    // release.
    if (input.pointerReleased()) Release(event);
}

void PointerDispatcher::Press(const PointerEvent& event) {
    canvas.Press(event);
    // Cleared before the early returns, so a press that hits nothing leaves no receivers from an
    // earlier one.
    receivers.clear();
    pressed.Reset();
    Camera* camera = Camera::main();
    PhysicsWorld* physics = PhysicsWorld::Current();
    if (!camera || !physics) return;
    const Ray ray = camera->ScreenPointToRay(event.position);
    const auto hit = physics->Raycast(ray.origin, ray.direction, camera->farClipPlane);
    if (!hit || !hit->gameObject) return;
    pressed = Ref<GameObject>(hit->gameObject);
    std::vector<Component*> targets;
    for (const auto& c : hit->gameObject->components())
        if (c->isActiveAndEnabled() && c->HandlesPointer()) targets.push_back(c.get());
    for (Component* c : targets) {
        receivers.emplace_back(c);
        World::Guard("OnPointerDown", c, [c, &event] { c->OnPointerDown(event); });
    }
}

void PointerDispatcher::Release(const PointerEvent& event) {
    canvas.Release(event);
    std::vector<Ref<Component>> got;
    // Emptying the member first keeps handlers that change receivers from disturbing this loop.
    got.swap(receivers);
    pressed.Reset();
    for (const Ref<Component>& ref : got)
        if (Component* c = ref.Get()) World::Guard("OnPointerUp", c, [c, &event] { c->OnPointerUp(event); });
}

void PointerDispatcher::Reset() {
    canvas.Reset();
    receivers.clear();
    pressed.Reset();
}

}  // namespace engine

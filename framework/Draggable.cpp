/*
 * Lets the pointer set a local target position that the object is smoothed toward. A press stores
 * the object's screen depth and its offset from the pointer, Update rebuilds the target from them
 * while `dragging` holds, and a release leaves the last target in place. The smoothing runs with
 * or without a drag, so the object finishes its glide after the release.
 */
#include "framework/Draggable.h"

#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"

namespace game {

void Draggable::Init() {
    BaseComponent::Init();
    // Without this the first Update would start pulling the object toward the parent's origin.
    targetPosition = transform().localPosition();
}

void Draggable::OnEnabled(bool flag) {
    BaseComponent::OnEnabled(flag);
    if (!flag) dragging = false;
}

glm::vec3 Draggable::PointerPoint() const {
    const engine::Camera* main = engine::Camera::main();
    if (!main) return transform().localPosition();
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    // The depth is the one stored at the press, so the object moves in a plane parallel to the
    // screen.
    const glm::vec3 world = main->ScreenToWorldPoint(pointer.x, pointer.y, screenPoint.z);
    const engine::Transform* parent = transform().parent();
    // Without a parent, world and local space are the same and the point needs no conversion.
    return parent ? parent->InverseTransformPoint(world) : world;
}

void Draggable::OnPointerDown(const engine::PointerEvent&) { OnPress(); }

void Draggable::OnPointerUp(const engine::PointerEvent&) { OnRelease(); }

void Draggable::OnPress() {
    if (!isEnabled || !isActivated) return;
    const LevelServices* level = LevelServices::Current();
    const bool overInterface =
        level ? level->IsPointerOverUIObject()
              : FrameworkServices::IsPointerOverCanvasLayer(FrameworkServices::PointerPosition());
    if (overInterface) return;
    // The depth has to be stored before the offset is taken, since PointerPoint reads it.
    if (const engine::Camera* main = engine::Camera::main())
        screenPoint = main->WorldToScreenPoint(transform().position());
    offset = transform().localPosition() - PointerPoint();
    dragging = true;
    DispatchEvent(ComponentEventType::Start);
}

void Draggable::Update() {
    if (!initialised()) return;
    // The offset is added before the clamp, so the box limits the object and not the pointer: with
    // x bounds -2 and 3, a wanted x of 5 gives 3. Corners left at their zero defaults hold the
    // target at the parent's origin.
    if (dragging) targetPosition = engine::Clamp(PointerPoint() + offset, restrictionsMin, restrictionsMax);
    engine::Transform& t = transform();
    t.SetLocalPosition(engine::SmoothDamp(t.localPosition(), targetPosition, velocity, easing,
                                          engine::Time::Current().deltaTime));
    DispatchEvent(ComponentEventType::Update);
}

void Draggable::OnRelease() {
    if (!dragging) return;
    // Sent before the flag is cleared, so `dragging` still reads true when Stop is dispatched.
    DispatchEvent(ComponentEventType::Stop);
    dragging = false;
    if (!stopSound.empty()) SoundEngine::PlaySound(stopSound, 1.0f, 0.0f);
}

// ---- registration ------------------------------------------------------------------------

void RegisterDraggable() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Draggable>("Draggable")
        .Inherit("BaseComponent")
        .Field("restrictionsMin", &Draggable::restrictionsMin)
        .Field("restrictionsMax", &Draggable::restrictionsMax)
        .Field("easing", &Draggable::easing)
        .Field("stopSound", &Draggable::stopSound);
}

}  // namespace game

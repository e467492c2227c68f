#pragma once
// Small helpers every room's content uses: named delayed actions that reach the most derived
// override and die with their owner, a ratio that survives a zero limit, the AR impulse
// scale, and the authoring checks views run on their scene data.
#include <cmath>
#include <glm/glm.hpp>
#include <string>

#include "core/Settings.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/time/InvokeMember.h"
#include "framework/Touchable.h"

namespace game::content {

// Runs owner.*operation after `delay` game seconds under `name` (the cancel key). Nothing runs
// once the owner is gone.
template <class T, class C>
void InvokeNamed(T& owner, const char* name, float delay, void (C::*operation)()) {
    engine::InvokeMember(owner, name, delay, operation);
}

inline void CancelNamed(const engine::Object& owner, const char* name) {
    if (engine::World* world = engine::World::Current()) world->scheduler.Cancel(owner, name);
}

// Destroys a scene object after `delay` seconds, unless it has gone by itself meanwhile.
inline void DestroyLater(engine::GameObject* object, float delay) {
    engine::World* world = engine::World::Current();
    if (!object || !world) return;
    engine::Ref<engine::GameObject> target(object);
    world->scheduler.Invoke(*object, "DestroyLater", delay, [target] {
        if (engine::GameObject* o = target.Get()) o->Destroy();
    });
}

// value / limit, with a zero (or non-finite) limit reading as no progress at all: a rotator
// authored with a zero limit must neither race past every threshold nor poison the maths.
inline float SafeRatio(float value, float limit) {
    if (limit == 0.0f || !std::isfinite(limit) || !std::isfinite(value)) return 0.0f;
    return value / limit;
}

// The x component of the AR content scale, which thrown parts' impulses are multiplied by.
inline float ARImpulseScale() { return Settings::instance ? Settings::instance->arContentScale.x : 1.0f; }

// "scene Level16 /Content/Views/Desk: <field>" for authoring messages.
inline std::string Where(const engine::Component& c, const std::string& field) {
    const engine::Scene* scene = c.gameObject().scene();
    return (scene ? "scene " + scene->name() + " " : std::string()) + c.gameObject().Path() + ": " + field;
}

// Lets physics take the object (a lid thrown off, a brick knocked out); null, with a warning
// naming the view's field, when the object has no rigid body.
inline engine::Rigidbody* ReleaseBody(const engine::Component& view, const std::string& field,
                                      engine::GameObject* object) {
    if (!object) return nullptr;
    auto* body = object->GetComponent<engine::Rigidbody>();
    if (!body) {
        engine::Log::Warning(Where(view, field) + " has no rigid body; it cannot be thrown");
        return nullptr;
    }
    body->isKinematic = false;
    body->WakeUp();
    return body;
}

// A limit that a view divides by, or compares a share of, must not be zero; the view then
// treats the control as never moving past its thresholds. Returns false after the message.
inline bool CheckLimit(const engine::Component& view, const std::string& field, float limit) {
    if (limit != 0.0f && std::isfinite(limit)) return true;
    engine::Log::Error(Where(view, field) + " is " + std::to_string(limit) +
                       "; the view measures progress against it, so it must not be zero");
    return false;
}

// Whether `animated` is `tapObject` or lies below it: removing the tap's object would then
// remove the very thing its view animates.
inline bool IsSameOrBelow(const engine::GameObject* animated, const engine::GameObject* tapObject) {
    for (const engine::GameObject* o = animated; o; o = o->parent())
        if (o == tapObject) return true;
    return false;
}

// The authoring check for a tap whose handler animates or throws an object: a Normal tap that
// removes itself after its action (the touchable's default) must not sit on that object or
// above it, or the tap deletes what the view is about to move. Returns false after the
// message; the view then still works, only the object vanishes.
inline bool CheckTapKeepsTarget(const engine::Component& view, const std::string& tapField,
                                const Touchable* tap, const std::string& objectField,
                                const engine::GameObject* animated) {
    if (!tap || !animated || tap->touchableType != Touchable::TouchableType::Normal ||
        !tap->destroyAfterAction)
        return true;
    if (!IsSameOrBelow(animated, &tap->gameObject())) return true;
    engine::Log::Error(Where(view, tapField) + " is a Normal tap that removes its object " +
                       tap->gameObject().Path() + " after the tap, which takes " + objectField + " (" +
                       animated->Path() +
                       ") with it; put the tap on a separate object or set destroyAfterAction to false");
    return false;
}

}  // namespace game::content

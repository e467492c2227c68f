/*
 * Throws a brick by physics impulse and, shortly afterwards, unlocks what it was holding back. The
 * bricks form a chain through nextObject, so they come off in the authored order.
 */
#include "levels/level02/FlyingObject.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void FlyingObject::Throw(bool arMode) {
    if (thrown) return;
    thrown = true;
    // Scales the field itself, which is sound only because the thrown guard lets this run once.
    // The torque keeps its authored strength.
    if (arMode) direction *= content::ARImpulseScale();
    auto* body = gameObject().GetComponent<engine::Rigidbody>();
    if (!body) body = gameObject().AddComponent<engine::Rigidbody>();
    // The body must be dynamic and awake before the impulses, since a kinematic body does not
    // answer to forces.
    body->isKinematic = false;
    body->useGravity = true;
    body->WakeUp();
    body->AddRelativeForce(direction, engine::ForceMode::Impulse);
    body->AddRelativeTorque(torque, engine::ForceMode::Impulse);
    content::DestroyLater(&gameObject(), Lifetime);
    // Has to run before the brick is destroyed: 0.15 seconds against a Lifetime of 3.
    content::InvokeNamed(*this, "EnableNext", 0.15f, &FlyingObject::EnableNext);
}

void FlyingObject::EnableNext() {
    if (FlyingObject* next = nextObject.Get())
        if (auto* tap = next->gameObject().GetComponent<Touchable>()) tap->Enable(true);
    if (Touchable* item = itemPickup.Get()) item->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterFlyingObject() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<FlyingObject>("FlyingObject")
        .Field("direction", &FlyingObject::direction)
        .Field("torque", &FlyingObject::torque)
        .Field("nextObject", &FlyingObject::nextObject)
        .Field("itemPickup", &FlyingObject::itemPickup)
        .Operation("EnableNext", &FlyingObject::EnableNext);
}

}  // namespace game

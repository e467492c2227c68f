/*
 * Turns its object towards the target's current position on every update; with no target set, or
 * once the target is gone, the object simply keeps its last rotation.
 */
#include "core/LookAtObject.h"

#include "core/CoreRegistrations.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

void LookAtObject::Update() {
    if (engine::GameObject* target = lookAtPoint.Get()) transform().LookAt(target->transform().position());
}

// ---- registration ------------------------------------------------------------------------

void RegisterLookAtObject() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<LookAtObject>("LookAtObject").Field("lookAtPoint", &LookAtObject::lookAtPoint);
}

}  // namespace game

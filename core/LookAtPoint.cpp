/*
 * Re-aims its object at the parent's position on every update.
 */
#include "core/LookAtPoint.h"

#include "core/CoreRegistrations.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void LookAtPoint::Update() {
    // Without a parent the stored point stays in use, either the authored one or the last parent
    // position.
    if (engine::Transform* parent = transform().parent()) lookAtPoint = parent->position();
    transform().LookAt(lookAtPoint);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLookAtPoint() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<LookAtPoint>("LookAtPoint").Field("lookAtPoint", &LookAtPoint::lookAtPoint);
}

}  // namespace game

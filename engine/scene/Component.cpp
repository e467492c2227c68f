/*
 * Changing the enabled flag tells the current world, while being active also needs a living
 * component and an active owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // Without a current world the flag still changes, silently.
    if (World* world = World::Current()) world->OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return isEnabled && !destroyed && owner && owner->activeInHierarchy();
}

}  // namespace engine

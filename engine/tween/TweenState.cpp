/*
 * Decides whether a tween may go on: each bound reference must still resolve and not be under
 * destruction.
 */
#include "engine/tween/TweenState.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool TweenState::Alive() const {
    if (hasObject) {
        const GameObject* g = object.Get();
        if (!g || g->IsDestroying()) return false;
    }
    if (hasOwner) {
        const Object* o = owner.Get();
        if (!o || o->IsDestroying()) return false;
    }
    return true;
}

}  // namespace engine

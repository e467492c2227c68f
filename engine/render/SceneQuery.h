#pragma once
// Finding the one camera, volume or settings object that counts, the same way each time:
// the first match in hierarchy order, persistent objects first, then the active scene,
// looking into active objects only.
#include "engine/scene/World.h"

namespace engine {

template <class T, class Accept>
T* FindFirstActiveComponent(Accept&& accept) {
    World* world = World::Current();
    if (!world) return nullptr;
    T* found = nullptr;
    auto visit = [&](GameObject& object) {
        if (found || !object.activeSelf()) return false;
        for (const auto& component : object.components()) {
            auto* typed = dynamic_cast<T*>(component.get());
            if (typed && typed->isActiveAndEnabled() && accept(*typed)) {
                found = typed;
                return false;
            }
        }
        return true;
    };
    world->scenes.persistentScene().VisitAll(visit);
    if (!found)
        if (Scene* active = world->scenes.activeScene()) active->VisitAll(visit);
    return found;
}

template <class T>
T* FindFirstActiveComponent() {
    return FindFirstActiveComponent<T>([](const T&) { return true; });
}

}  // namespace engine

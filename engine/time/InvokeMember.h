#pragma once
// The scheduler's one-line form for the common case: "call this member of mine in N seconds,
// by name". A virtual operation runs its most derived override; nothing runs once the owner
// is gone, and the name is the cancel key as for any named action.
#include <string>
#include <type_traits>

#include "engine/scene/World.h"

namespace engine {

template <class T, class C>
void InvokeMember(Scheduler& scheduler, T& owner, std::string name, float delay, void (C::*operation)()) {
    static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<Object, T>);
    T* self = &owner;  // the entry dies with its owner, so the pointer is never stale
    scheduler.Invoke(owner, std::move(name), delay, [self, operation] { (self->*operation)(); });
}

// The same on the current world's scheduler (nothing without a world).
template <class T, class C>
void InvokeMember(T& owner, std::string name, float delay, void (C::*operation)()) {
    if (World* world = World::Current())
        InvokeMember(world->scheduler, owner, std::move(name), delay, operation);
}

}  // namespace engine

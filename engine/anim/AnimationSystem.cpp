#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
    World* world = World::Current();
    return world ? world->GetService<AnimationSystem>() : nullptr;
}

void AnimationSystem::Update(float dt) {
    World* world = World::Current();
    if (!world) return;
    // Found afresh each frame, in hierarchy order, so there is no list to keep in step with
    // the scenes; an inactive branch is skipped whole.
    frame.clear();
    auto collect = [this](GameObject& object) {
        if (!object.activeSelf())
            return false;  // the walk stops at inactive objects, so this is the hierarchy flag
        for (const auto& c : object.components())
            if (auto* animator = dynamic_cast<Animator*>(c.get())) frame.emplace_back(animator);
        return true;
    };
    if (Scene* active = world->scenes.activeScene()) active->VisitAll(collect);
    world->scenes.persistentScene().VisitAll(collect);
    for (const Ref<Animator>& ref : frame) {
        Animator* animator = ref.Get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        World::Guard("animator", animator, [&] { animator->Advance(dt); });
    }
}

}  // namespace engine

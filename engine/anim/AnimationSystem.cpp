#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/World.h"

namespace engine {

AnimationSystem* AnimationSystem::Current() {
    World* world = World::Current();
    return world ? world->GetService<AnimationSystem>() : nullptr;
}

AnimationSystem::~AnimationSystem() {
    // Animators that outlive the system (their world unloads later) must not find it.
    if (World* world = World::Current(); world && world->GetService<AnimationSystem>() == this)
        world->SetService<AnimationSystem>(nullptr);
}

void AnimationSystem::Add(Animator& animator) {
    for (const Ref<Animator>& ref : playing)
        if (ref.Get() == &animator) return;
    playing.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(playing, [&animator](const Ref<Animator>& ref) { return !ref || ref.Get() == &animator; });
}

void AnimationSystem::Update(float dt) {
    // A snapshot: an animation event may enable or disable animators.
    frame = playing;
    for (const Ref<Animator>& ref : frame) {
        Animator* animator = ref.Get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        World::Guard("animator", animator, [&] { animator->Advance(dt); });
    }
}

}  // namespace engine

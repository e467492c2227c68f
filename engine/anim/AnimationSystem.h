#pragma once
// Advances every animator of the current world once a frame, after the tweens and before
// LateUpdate. The app owns it and registers it: World::Current()->SetService<AnimationSystem>(&anims).
// Only enabled animators on active objects play; the others hold their pose.
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Animator;

class AnimationSystem {
public:
    AnimationSystem() = default;
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // Steps every playing animator by dt game seconds, each behind the engine's callback guard.
    void Update(float dt);

    // The current world's system, or null.
    static AnimationSystem* Current();

    // Animators join while enabled on an active object, in the order they were enabled.
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Ref<Animator>> playing;
    std::vector<Ref<Animator>> frame;  // reused snapshot: events may add or remove animators
};

}  // namespace engine

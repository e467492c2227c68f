#pragma once
// Turns the marked moments of its object's animations into component events (animation
// events call OnStartEvent, OnEndEvent, OnActionEvent and OnFinishEvent by name) and lets
// authored bindings start the animations by trigger. It starts switched off, collider and
// all; its events come whenever the animations pass their marks, enabled or not.
#include <string>

#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatorReactor : public BaseComponent {
public:
    engine::Ref<engine::Animator> _anim;  // the animator on the same object, taken at Init

    void Init() override;

    void OnStartEvent();   // Start
    void OnEndEvent();     // Stop
    void OnActionEvent();  // Action
    void OnFinishEvent();  // Finish

    void StartAnimationByTrigger(const std::string& name);
    void StartAnimationByTrigger(int id);
    // The by-name form for bindings that take a string argument.
    void StartAnimationByTriggerName(std::string name) { StartAnimationByTrigger(name); }
    void StartAnimationByTriggerId(int id) { StartAnimationByTrigger(id); }
};

}  // namespace game

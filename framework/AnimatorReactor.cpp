/*
 * Relays in both directions between an animator and the component event system. Marked animation
 * moments arrive as the four argument-free handlers and leave through DispatchEvent, while
 * bindings reach the animator through the trigger methods. Init has to run first, since it fills
 * both the listener list and the animator reference.
 */
#include "framework/AnimatorReactor.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/FrameworkRegistrations.h"

namespace game {

void AnimatorReactor::Init() {
    BaseComponent::Init();
    _anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (!_anim)
        engine::Log::Warning("AnimatorReactor WARNING on " + gameObject().name() +
                             ": no animator component fount on object!");
    // Comes after BaseComponent::Init, which supplies the collider that is switched off here.
    // DispatchEvent does not look at isEnabled, so events still go out.
    Enable(false, true);
}

void AnimatorReactor::OnStartEvent() { DispatchEvent(ComponentEventType::Start); }

void AnimatorReactor::OnEndEvent() { DispatchEvent(ComponentEventType::Stop); }

void AnimatorReactor::OnActionEvent() { DispatchEvent(ComponentEventType::Action); }

void AnimatorReactor::OnFinishEvent() { DispatchEvent(ComponentEventType::Finish); }

void AnimatorReactor::StartAnimationByTrigger(const std::string& name) {
    // With no animator, or one destroyed since Init, the trigger is dropped silently.
    if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(name);
}

void AnimatorReactor::StartAnimationByTrigger(int id) {
    if (engine::Animator* anim = _anim.Get()) anim->SetTrigger(id);
}

// ---- registration ------------------------------------------------------------------------

void RegisterAnimatorReactor() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Bindings name the two wrappers because the address of the overloaded StartAnimationByTrigger
    // would be ambiguous.
    registry.Register<AnimatorReactor>("AnimatorReactor")
        .Inherit("BaseComponent")
        .Operation("OnStartEvent", &AnimatorReactor::OnStartEvent)
        .Operation("OnEndEvent", &AnimatorReactor::OnEndEvent)
        .Operation("OnActionEvent", &AnimatorReactor::OnActionEvent)
        .Operation("OnFinishEvent", &AnimatorReactor::OnFinishEvent)
        .Operation("StartAnimationByTrigger", &AnimatorReactor::StartAnimationByTriggerName)
        .Operation("StartAnimationByTriggerId", &AnimatorReactor::StartAnimationByTriggerId);
}

}  // namespace game

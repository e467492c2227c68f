/*
 * Ties the animator's authored types to the names that spell them in data: the two enums as name
 * and value pairs, the clip, state, condition, transition and parameter structs field by field,
 * and last the component whose lists hold those structs. Each quoted string belongs to the data
 * format and each member pointer to the C++ side, so a member can be renamed freely as long as its
 * string stays the same.
 */
#include "engine/anim/RegisterAnimComponents.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    RegisterEnum<AnimatorParameterType>({{"Trigger", AnimatorParameterType::Trigger},
                                         {"Bool", AnimatorParameterType::Bool},
                                         {"Int", AnimatorParameterType::Int},
                                         {"Float", AnimatorParameterType::Float}});
    RegisterEnum<AnimatorCompare>({{"Equals", AnimatorCompare::Equals},
                                   {"NotEquals", AnimatorCompare::NotEquals},
                                   {"Greater", AnimatorCompare::Greater},
                                   {"Less", AnimatorCompare::Less}});

    // Tracks and events have readers of their own (AnimationClip.h).
    RegisterRecord<AnimationClip>()
        .Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
    // Unlike the clip's own flag, "loop" here is a LoopOverride with three values, read by the
    // FieldCodec specialisation in Animator.h.
    RegisterRecord<AnimatorState>()
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop);
    // "bool", "int" and "float" are C++ keywords, so those keys map to members with a Name suffix.
    // An int condition shares the float threshold, which holds every whole number exactly only up
    // to 16777216.
    RegisterRecord<AnimatorCondition>()
        .Field("trigger", &AnimatorCondition::trigger)
        .Field("bool", &AnimatorCondition::boolName)
        .Field("value", &AnimatorCondition::value)
        .Field("int", &AnimatorCondition::intName)
        .Field("float", &AnimatorCondition::floatName)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
    // The two times differ in unit: on a 2 s clip at speed 1, an exitTime of 0.5 is reached after
    // 1 s, while a duration of 0.5 fades for half a second.
    RegisterRecord<AnimatorTransition>()
        .Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration);
    RegisterRecord<AnimatorParameter>()
        .Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("defaultBool", &AnimatorParameter::defaultBool)
        .Field("defaultInt", &AnimatorParameter::defaultInt)
        .Field("defaultFloat", &AnimatorParameter::defaultFloat);

    // SetTrigger and ResetTrigger are overloaded for a name and a hash; the casts pick the name
    // version, since a bare member address would be ambiguous.
    ComponentRegistry::Instance()
        .Register<Animator>("Animator")
        .Field("clips", &Animator::clips)
        .Field("states", &Animator::states)
        .Field("transitions", &Animator::transitions)
        .Field("parameters", &Animator::parameters)
        .Field("defaultState", &Animator::defaultState)
        .Field("speed", &Animator::speed)
        // So events and canvas calls can drive an animator by name.
        .Operation("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Operation("ResetTrigger",
                   static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger));
}

}  // namespace engine

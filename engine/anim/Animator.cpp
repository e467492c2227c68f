#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatableFloat.h"
#include "engine/anim/AnimatableRect.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"

namespace engine {

namespace {

// A long frame over a very short looping clip must not stall the game: beyond this many passes
// in one step, whole passes are skipped without their events.
constexpr int kMaxPassesPerStep = 1000;
// State entries chained by events at entry times, handled within one step.
constexpr int kMaxEntriesPerStep = 8;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
    }
    return "?";
}

bool Compare(double value, AnimatorCompare mode, double threshold) {
    switch (mode) {
        case AnimatorCompare::Equals:
            return value == threshold;
        case AnimatorCompare::NotEquals:
            return value != threshold;
        case AnimatorCompare::Greater:
            return value > threshold;
        case AnimatorCompare::Less:
            return value < threshold;
    }
    return false;
}

template <class T, class F>
void ForEachOn(GameObject& object, F&& fn) {
    // By index: a setter must not be able to invalidate the walk.
    const auto& list = object.components();
    for (size_t i = 0; i < list.size(); ++i)
        if (auto* typed = dynamic_cast<T*>(list[i].get())) fn(*typed);
}

}  // namespace

// ---- conditions ----------------------------------------------------------------------------

AnimatorCondition AnimatorCondition::Trigger(std::string name) {
    AnimatorCondition c;
    c.trigger = std::move(name);
    return c;
}

AnimatorCondition AnimatorCondition::Bool(std::string name, bool value) {
    AnimatorCondition c;
    c.boolName = std::move(name);
    c.value = value;
    return c;
}

AnimatorCondition AnimatorCondition::Int(std::string name, AnimatorCompare mode, int threshold) {
    AnimatorCondition c;
    c.intName = std::move(name);
    c.mode = mode;
    c.threshold = static_cast<float>(threshold);
    return c;
}

AnimatorCondition AnimatorCondition::Float(std::string name, AnimatorCompare mode, float threshold) {
    AnimatorCondition c;
    c.floatName = std::move(name);
    c.mode = mode;
    c.threshold = threshold;
    return c;
}

// ---- preparation ---------------------------------------------------------------------------

std::string Animator::Where() const {
    std::string text;
    if (const Scene* scene = gameObject().scene()) text = scene->name() + ": ";
    return text + gameObject().Path() + ": Animator";
}

const std::vector<AnimatorState>& Animator::StateList() const {
    return states.empty() ? implicitStates : states;
}

void Animator::EnsurePrepared() const {
    // Components live on the heap and are never const objects, so this is sound.
    if (!prepared) const_cast<Animator*>(this)->Prepare();
}

int Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    Parameter p;
    p.name = name;
    p.hash = StringToHash(name);
    p.type = type;
    values.push_back(p);
    return static_cast<int>(values.size()) - 1;
}

void Animator::Prepare() {
    prepared = true;
    std::vector<std::string> problems;

    for (AnimationClip& clip : clips) clip.Prepare(problems);
    auto clipIndex = [&](const std::string& name) {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (size_t i = 0; i < clips.size(); ++i)
        if (clipIndex(clips[i].name) != static_cast<int>(i))
            problems.push_back("two clips are named \"" + clips[i].name + "\"; the first is used");

    implicitStates.clear();
    if (states.empty())
        for (const AnimationClip& clip : clips)
            implicitStates.push_back(AnimatorState{clip.name, clip.name, 1.0f, {}});
    const std::vector<AnimatorState>& list = StateList();
    auto stateIndex = [&](const std::string& name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name) return static_cast<int>(i);
        return -1;
    };
    stateClips.assign(list.size(), -1);
    for (size_t i = 0; i < list.size(); ++i) {
        if (stateIndex(list[i].name) != static_cast<int>(i))
            problems.push_back("two states are named \"" + list[i].name + "\"; the first is used");
        if (list[i].clip.empty()) continue;  // a state that only waits
        stateClips[i] = clipIndex(list[i].clip);
        if (stateClips[i] < 0)
            problems.push_back("state \"" + list[i].name + "\" names no clip of this animator (\"" +
                               list[i].clip + "\")");
    }
    if (!defaultState.empty() && stateIndex(defaultState) < 0)
        problems.push_back("default state \"" + defaultState + "\" is not a state; the first state is used");

    // Parameters keep their values through a second Prepare.
    std::vector<Parameter> old;
    old.swap(values);
    for (const AnimatorParameter& declared : parameters) {
        if (declared.name.empty()) {
            problems.push_back("a parameter without a name");
            continue;
        }
        const int hash = StringToHash(declared.name);
        const auto same =
            std::find_if(values.begin(), values.end(), [&](const Parameter& p) { return p.hash == hash; });
        if (same != values.end()) {
            problems.push_back(same->name == declared.name
                                   ? "parameter \"" + declared.name + "\" is declared twice"
                                   : "parameters \"" + same->name + "\" and \"" + declared.name +
                                         "\" have the same hash");
            continue;
        }
        Parameter& p = values[AddParameter(declared.name, declared.type)];
        p.on = declared.type == AnimatorParameterType::Bool && declared.defaultBool;
        p.intValue = declared.defaultInt;
        p.floatValue = declared.defaultFloat;
    }

    compiled.clear();
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& authored = transitions[i];
        const std::string what =
            "transition " + std::to_string(i) + " (\"" + authored.from + "\" -> \"" + authored.to + "\")";
        Transition t;
        t.exitTime = authored.exitTime;
        t.from = authored.from == AnimatorTransition::AnyState ? -1 : stateIndex(authored.from);
        t.to = stateIndex(authored.to);
        if (authored.from != AnimatorTransition::AnyState && t.from < 0) {
            problems.push_back(what + ": no state \"" + authored.from + "\" to leave");
            continue;
        }
        if (t.to < 0) {
            problems.push_back(what + ": no state \"" + authored.to + "\" to enter");
            continue;
        }
        bool ok = true;
        for (const AnimatorCondition& c : authored.conditions) {
            const std::pair<const std::string*, AnimatorParameterType> named[] = {
                {&c.trigger, AnimatorParameterType::Trigger},
                {&c.boolName, AnimatorParameterType::Bool},
                {&c.intName, AnimatorParameterType::Int},
                {&c.floatName, AnimatorParameterType::Float},
            };
            const std::string* name = nullptr;
            AnimatorParameterType type = AnimatorParameterType::Trigger;
            int given = 0;
            for (const auto& [n, kind] : named)
                if (!n->empty()) {
                    name = n;
                    type = kind;
                    ++given;
                }
            if (given != 1) {
                problems.push_back(what + ": a condition names " + std::to_string(given) +
                                   " parameters; it takes one of trigger, bool, int or float");
                ok = false;
                break;
            }
            const int hash = StringToHash(*name);
            auto found = std::find_if(values.begin(), values.end(),
                                      [&](const Parameter& p) { return p.hash == hash; });
            int index =
                found == values.end() ? AddParameter(*name, type) : static_cast<int>(found - values.begin());
            if (values[index].type != type) {
                problems.push_back(what + ": parameter \"" + *name + "\" is a " +
                                   KindName(values[index].type) + ", not a " + KindName(type));
                ok = false;
                break;
            }
            t.conditions.push_back(Condition{index, type, c.value, c.mode, c.threshold});
            t.hasTrigger = t.hasTrigger || type == AnimatorParameterType::Trigger;
        }
        if (ok) compiled.push_back(std::move(t));
    }

    for (Parameter& p : values)
        for (const Parameter& was : old)
            if (was.hash == p.hash && was.type == p.type) {
                p.on = was.on;
                p.intValue = was.intValue;
                p.floatValue = was.floatValue;
            }

    // The tables changed under the playing state: start again from the default state. A sweep
    // under way (Prepare called from an event) stops at the new generation.
    current = -1;
    ++generation;
    targets.clear();
    for (const std::string& problem : problems) Log::Error(Where() + ": " + problem);
}

void Animator::OnLoaded() {
    Prepare();
    if (isActiveAndEnabled()) EnsureState();
}

void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    if (restartOnEnable) {
        restartOnEnable = false;
        current = -1;
    }
    if (prepared) EnsureState();
}

void Animator::OnDisable() {
    restartOnEnable = true;
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(*this);
}

// ---- parameters ----------------------------------------------------------------------------

const Animator::Parameter* Animator::Lookup(int hash, std::string_view name,
                                            AnimatorParameterType type) const {
    EnsurePrepared();
    for (const Parameter& p : values) {
        if (p.hash != hash) continue;
        if (p.type == type) return &p;
        Log::WarnOnce(Where() + "|kind|" + p.name + "|" + KindName(type),
                      Where() + ": parameter \"" + p.name + "\" is a " + KindName(p.type) + ", not a " +
                          KindName(type));
        return nullptr;
    }
    const std::string label =
        name.empty() ? "with hash " + std::to_string(hash) : "\"" + std::string(name) + "\"";
    Log::WarnOnce(Where() + "|missing|" + std::to_string(hash), Where() + ": no parameter " + label);
    return nullptr;
}

Animator::Parameter* Animator::Lookup(int hash, std::string_view name, AnimatorParameterType type) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Lookup(hash, name, type));
}

void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Trigger)) p->on = true;
}
void Animator::SetTrigger(int hash) {
    if (Parameter* p = Lookup(hash, {}, AnimatorParameterType::Trigger)) p->on = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Trigger)) p->on = false;
}
void Animator::ResetTrigger(int hash) {
    if (Parameter* p = Lookup(hash, {}, AnimatorParameterType::Trigger)) p->on = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Trigger);
    return p && p->on;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Bool)) p->on = value;
}
void Animator::SetBool(int hash, bool value) {
    if (Parameter* p = Lookup(hash, {}, AnimatorParameterType::Bool)) p->on = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Bool);
    return p && p->on;
}
bool Animator::GetBool(int hash) const {
    const Parameter* p = Lookup(hash, {}, AnimatorParameterType::Bool);
    return p && p->on;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(const std::string& name) const {
    const Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Float)) p->floatValue = value;
}
float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = Lookup(StringToHash(name), name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

// ---- playback ------------------------------------------------------------------------------

const AnimationClip* Animator::CurrentClip() const {
    if (current < 0 || current >= static_cast<int>(stateClips.size())) return nullptr;
    const int clip = stateClips[current];
    return clip >= 0 && clip < static_cast<int>(clips.size()) ? &clips[clip] : nullptr;
}

bool Animator::Loops() const {
    const AnimationClip* clip = CurrentClip();
    if (!clip || clip->Duration() <= 0.0f) return false;  // a pass of no length cannot repeat
    switch (StateList()[current].loop.mode) {
        case LoopOverride::Loop:
            return true;
        case LoopOverride::Once:
            return false;
        case LoopOverride::FromClip:
            break;
    }
    return clip->loop;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return current >= 0 && current < static_cast<int>(StateList().size()) ? StateList()[current].name : none;
}

bool Animator::IsInState(const std::string& stateName) const {
    return current >= 0 && currentStateName() == stateName;
}

float Animator::normalizedTime() const {
    if (current < 0) return 0.0f;
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    if (length <= 0.0f) return 1.0f;  // nothing to play: done at once
    return static_cast<float>(passes) + passTime / length;
}

void Animator::EnsureState() {
    EnsurePrepared();
    if (current >= 0 || StateList().empty()) return;
    int index = 0;
    for (size_t i = 0; i < StateList().size(); ++i)
        if (StateList()[i].name == defaultState) {
            index = static_cast<int>(i);
            break;
        }
    EnterState(index, 0.0f);
}

void Animator::EnterState(int index, float normalized) {
    current = index;
    ++generation;
    includeStart = true;
    if (!std::isfinite(normalized) || normalized < 0.0f) normalized = 0.0f;
    normalized = std::min(normalized, 1.0e6f);
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    if (Loops()) {
        const float whole = std::floor(normalized);
        passes = static_cast<int>(whole);
        passTime = (normalized - whole) * length;
    } else {
        passes = 0;
        passTime = std::min(normalized, 1.0f) * length;
    }
    targets.clear();
    if (!clip) return;
    for (const AnimationTrack& track : clip->tracks) {
        GameObject* target = gameObject().Find(track.path);
        if (!target)
            Log::WarnOnce(
                Where() + "|target|" + clip->name + "|" + track.path,
                Where() + ": clip \"" + clip->name + "\": no object \"" + track.path + "\" to animate");
        targets.emplace_back(target);
    }
}

void Animator::Play(const std::string& stateName, float normalized) {
    EnsurePrepared();
    for (size_t i = 0; i < StateList().size(); ++i)
        if (StateList()[i].name == stateName) {
            EnterState(static_cast<int>(i), normalized);
            restartOnEnable = false;
            return;
        }
    Log::WarnOnce(Where() + "|play|" + stateName, Where() + ": Play: no state \"" + stateName + "\"");
}

void Animator::Fire(const AnimationEvent& event) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    std::vector<Ref<Component>> receivers;
    for (const auto& c : gameObject().components()) {
        const ComponentType* type = registry.TypeOf(*c);
        if (type && type->operations.count(event.operation)) receivers.emplace_back(c.get());
    }
    if (receivers.empty()) {
        Log::WarnOnce(Where() + "|event|" + event.operation,
                      Where() + ": animation event \"" + event.operation +
                          "\": no component of the object has that operation");
        return;
    }
    for (const Ref<Component>& receiver : receivers)
        if (Component* c = receiver.Get())
            World::Guard("animation event", c, [&] { registry.Call(*c, event.operation, event.argument); });
}

bool Animator::FireRange(float from, float to, bool includeFrom) {
    const std::uint32_t entered = generation;
    for (size_t i = 0;; ++i) {
        const AnimationClip* clip = CurrentClip();
        if (!clip || i >= clip->events.size() || clip->events[i].time > to) return true;
        const float t = clip->events[i].time;
        if (includeFrom ? t < from : t <= from) continue;
        const AnimationEvent event = clip->events[i];  // a handler may edit the clip
        Fire(event);
        if (generation != entered || !isActiveAndEnabled()) return false;
    }
}

bool Animator::MoveTime(float step) {
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    if (length <= 0.0f) {
        // Nothing to move through: the events (all at 0) fire once, on entry.
        const bool entry = includeStart;
        includeStart = false;
        return !entry || !clip || FireRange(0.0f, 0.0f, true);
    }
    if (!Loops()) {
        const float from = passTime;
        const bool entry = includeStart;
        includeStart = false;
        passTime = std::min(passTime + step, length);
        return FireRange(from, passTime, entry);
    }
    double end = static_cast<double>(passTime) + step;
    if (end > static_cast<double>(length) * (kMaxPassesPerStep + 1)) {
        const double skipped = std::floor(end / length) - kMaxPassesPerStep;
        passes += static_cast<int>(skipped);
        end -= skipped * length;
        Log::WarnOnce(Where() + "|skip|" + clip->name,
                      Where() + ": clip \"" + clip->name +
                          "\" is too short for the frame; passes were skipped without their events");
    }
    double from = passTime;
    for (;;) {
        const bool entry = includeStart;
        includeStart = false;
        passTime = static_cast<float>(std::min(end, static_cast<double>(length)));
        if (!FireRange(static_cast<float>(from), passTime, entry)) return false;
        if (end <= length) return true;
        // Into the next pass, whose start counts as reached.
        end -= length;
        from = 0.0;
        passTime = 0.0f;
        ++passes;
        includeStart = true;
    }
}

bool Animator::Holds(const Transition& transition) const {
    if (transition.exitTime >= 0.0f && normalizedTime() < transition.exitTime) return false;
    for (const Condition& c : transition.conditions) {
        const Parameter& p = values[c.parameter];
        switch (c.type) {
            case AnimatorParameterType::Trigger:
                if (!p.on) return false;
                break;
            case AnimatorParameterType::Bool:
                if (p.on != c.value) return false;
                break;
            case AnimatorParameterType::Int:
                if (!Compare(p.intValue, c.mode, c.threshold)) return false;
                break;
            case AnimatorParameterType::Float:
                if (!Compare(p.floatValue, c.mode, c.threshold)) return false;
                break;
        }
    }
    return true;
}

bool Animator::TryTransition() {
    // Transitions from any state go first, then those of the current state, each in authored order.
    for (const bool fromAny : {true, false}) {
        for (const Transition& t : compiled) {
            if (fromAny ? t.from != -1 : t.from != current) continue;
            if (fromAny && t.to == current && !t.hasTrigger) continue;
            if (!Holds(t)) continue;
            for (const Condition& c : t.conditions)
                if (c.type == AnimatorParameterType::Trigger) values[c.parameter].on = false;
            EnterState(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!enabled()) return;
    EnsureState();
    if (current < 0) return;
    float step = dt * speed * StateList()[current].speed;
    if (!std::isfinite(step) || step < 0.0f) {
        if (step < 0.0f)
            Log::WarnOnce(Where() + "|backwards",
                          Where() + ": clips play forward only; a negative speed holds");
        step = 0.0f;
    }
    if (MoveTime(step) && isActiveAndEnabled()) {
        // The state left keeps the pose it reached, for what the next state does not key.
        ApplyPose();
        TryTransition();
    }
    // A state entered during this step (by a transition or an event) reaches its entry time now.
    for (int i = 0; includeStart && i < kMaxEntriesPerStep && isActiveAndEnabled(); ++i) MoveTime(0.0f);
    if (enabled()) ApplyPose();
}

void Animator::ApplyPose() {
    // An unchanged pose is not written again, so game code may move what a finished clip left.
    if (posedGeneration == generation && posedTime == passTime) return;
    posedGeneration = generation;
    posedTime = passTime;
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    for (size_t i = 0; i < clip->tracks.size() && i < targets.size(); ++i) {
        const AnimationTrack& track = clip->tracks[i];
        GameObject* target = targets[i].Get();
        if (!track.prepared() || !target) continue;
        float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        track.Sample(passTime, v);
        switch (track.target()) {
            case AnimatedProperty::Position:
                target->transform().SetLocalPosition({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::Rotation:
                target->transform().SetLocalEulerAngles({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::Scale:
                target->transform().SetLocalScale({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::Active: {
                const bool on = v[0] > 0.5f;
                if (target->activeSelf() != on) target->SetActive(on);
                break;
            }
            case AnimatedProperty::Color:
                ForEachOn<Tintable>(*target, [&](Tintable& t) {
                    const float alpha = track.width() == 4 ? v[3] : t.GetTint().a;
                    t.SetTint({v[0], v[1], v[2], alpha});
                });
                break;
            case AnimatedProperty::Alpha:
                ForEachOn<Tintable>(*target, [&](Tintable& t) {
                    glm::vec4 tint = t.GetTint();
                    tint.a = v[0];
                    t.SetTint(tint);
                });
                break;
            case AnimatedProperty::Size:
                ForEachOn<AnimatableRect>(*target, [&](AnimatableRect& r) {
                    r.SetAnimatedSize({v[0], v[1]});
                });
                break;
            case AnimatedProperty::Fill:
                ForEachOn<AnimatableRect>(*target, [&](AnimatableRect& r) { r.SetAnimatedFill(v[0]); });
                break;
            case AnimatedProperty::Float:
                ForEachOn<AnimatableFloat>(
                    *target, [&](AnimatableFloat& f) { f.SetAnimatedFloat(track.floatName(), v[0]); });
                break;
        }
    }
}

bool FieldCodec<LoopOverride>::Read(const Json& j, LoopOverride& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.mode = LoopOverride::FromClip;
        return true;
    }
    if (!j.is_boolean())
        return ctx.Error("expected true, false or null (the clip's own), got " + detail::Describe(j)), false;
    out.mode = j.get<bool>() ? LoopOverride::Loop : LoopOverride::Once;
    return true;
}

}  // namespace engine

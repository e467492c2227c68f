/*
 * Plays an animator's clips as a state machine. Prepare turns the authored clips, states,
 * parameters and transitions into tables of indices, and Advance then moves the clip time, fires
 * the events passed, writes the pose and tries one transition. The current state and a running
 * cross fade are indices into those tables, so rebuilding them starts playback over. Event
 * handlers run in the middle of a step and may enter another state, disable the animator or
 * prepare it again. The generation counter goes up on each state entry and each Prepare, which is
 * how a sweep over events notices and stops.
 */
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

// Ints and floats are both widened to double, which holds every 32-bit int and every float
// exactly, so the widening changes no result. Equals has no tolerance, and a NaN value satisfies
// NotEquals alone.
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

// The dynamic_cast picks components by what they implement, so T may be an interface. An object
// can have several matches and fn runs for each of them.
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
    // Each factory fills one of the four name fields. Prepare reads the kind of a condition from
    // which name is not empty, so filling a second one would make the transition invalid.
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
    // Int and float conditions share one float threshold; whole numbers up to 16777216 are held
    // exactly.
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
    // Opens the log messages and also the WarnOnce keys, so that the same problem on two different
    // objects is not taken for one.
    std::string text;
    if (const Scene* scene = gameObject().scene()) text = scene->name() + ": ";
    return text + gameObject().Path() + ": Animator";
}

// An animator without authored states plays its clips through the implicit states Prepare makes,
// one per clip and named like it. State indices count into whichever list is returned here, so
// they are good until the next Prepare.
const std::vector<AnimatorState>& Animator::StateList() const {
    return states.empty() ? implicitStates : states;
}

// Lets const queries prepare on first use, so a parameter can be set before OnLoaded has run.
// OnLoaded then prepares again and the value set is carried over.
void Animator::EnsurePrepared() const {
    // Components live on the heap and are never const objects, so this is sound.
    if (!prepared) const_cast<Animator*>(this)->Prepare();
}

// Does not look for duplicates; callers search by hash first. The push may move the vector, so a
// reference into values taken earlier must not be used afterwards. The index returned stays good.
int Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    Parameter p;
    p.name = name;
    p.hash = StringToHash(name);
    p.type = type;
    values.push_back(p);
    return static_cast<int>(values.size()) - 1;
}

// Builds the tables in order of need: clips, states that name clips, parameters, then transitions
// that name states and parameters. Problems are collected and logged at the end, and a transition
// that cannot be resolved is left out while the others still work. May be called again after the
// authored lists change.
void Animator::Prepare() {
    // Raised first, so a lookup made while preparing cannot start Prepare again.
    prepared = true;
    std::vector<std::string> problems;

    // Also sorts the events by time, which FireRange and FireRangeBack rely on when they stop at
    // the first event beyond their range.
    for (AnimationClip& clip : clips) clip.Prepare(problems);
    auto clipIndex = [&](const std::string& name) {
        for (size_t i = 0; i < clips.size(); ++i)
            if (clips[i].name == name) return static_cast<int>(i);
        return -1;
    };
    // A name that is found at an earlier index than its own is a repeat: with clips A, B, A the
    // third finds index 0, not 2, and is reported.
    for (size_t i = 0; i < clips.size(); ++i)
        if (clipIndex(clips[i].name) != static_cast<int>(i))
            problems.push_back("two clips are named \"" + clips[i].name + "\"; the first is used");

    // Filled before any state index is given out below, since those indices count into this list
    // when no states are authored.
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
    // -1 marks a state with no clip to play. ClipOf turns it into null, and normalizedTime then
    // counts the state as finished.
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
    // Swapped out rather than cleared: the old values are matched back at the end, while indices
    // are given out afresh from an empty list.
    old.swap(values);
    for (const AnimatorParameter& declared : parameters) {
        if (declared.name.empty()) {
            problems.push_back("a parameter without a name");
            continue;
        }
        const int hash = StringToHash(declared.name);
        // Parameters are told apart by hash alone at run time, so two names with one hash cannot
        // both exist. The first declared stays.
        const auto same =
            std::find_if(values.begin(), values.end(), [&](const Parameter& p) { return p.hash == hash; });
        if (same != values.end()) {
            problems.push_back(same->name == declared.name
                                   ? "parameter \"" + declared.name + "\" is declared twice"
                                   : "parameters \"" + same->name + "\" and \"" + declared.name +
                                         "\" have the same hash");
            continue;
        }
        // The reference is formed after AddParameter has pushed, so it points into the grown
        // vector.
        Parameter& p = values[AddParameter(declared.name, declared.type)];
        // A trigger starts off, whatever its defaultBool says.
        p.on = declared.type == AnimatorParameterType::Bool && declared.defaultBool;
        p.intValue = declared.defaultInt;
        p.floatValue = declared.defaultFloat;
    }

    // The order of the authored list is kept, because TryTransition takes the first transition
    // that holds.
    compiled.clear();
    for (size_t i = 0; i < transitions.size(); ++i) {
        const AnimatorTransition& authored = transitions[i];
        const std::string what =
            "transition " + std::to_string(i) + " (\"" + authored.from + "\" -> \"" + authored.to + "\")";
        Transition t;
        t.exitTime = authored.exitTime;
        // A negative or non-finite duration becomes 0, which EnterState treats as a cut without a
        // fade.
        t.duration = std::isfinite(authored.duration) ? std::max(authored.duration, 0.0f) : 0.0f;
        // -1 stands for any state here, but stateIndex also returns it for an unknown name. The
        // check below tells the two apart by the authored text.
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
            // Pairs each name field with its type, so the filled one tells the kind. None or
            // several filled drops the whole transition: without the bad condition it would hold
            // more easily than authored.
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
            // A parameter that was not declared is created by the first condition that names it,
            // with the type that condition asks for. Setters then find it like a declared one.
            int index =
                found == values.end() ? AddParameter(*name, type) : static_cast<int>(found - values.begin());
            // Fails when a declaration or an earlier condition gave the same name another type.
            if (values[index].type != type) {
                problems.push_back(what + ": parameter \"" + *name + "\" is a " +
                                   KindName(values[index].type) + ", not a " + KindName(type));
                ok = false;
                break;
            }
            // Keeps the index and not a pointer, since later conditions may still grow values.
            t.conditions.push_back(Condition{index, type, c.value, c.mode, c.threshold});
            t.hasTrigger = t.hasTrigger || type == AnimatorParameterType::Trigger;
        }
        if (ok) compiled.push_back(std::move(t));
    }

    // Runs after the conditions have added their parameters, so undeclared ones keep their values
    // too. A parameter whose type changed finds no match and stays at its new default.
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
    fade.reset();
    for (const std::string& problem : problems) Log::Error(Where() + ": " + problem);
}

// Together with OnEnable this starts playback in either order. If OnEnable came first and nothing
// was prepared, it started no state and this does; if this runs while inactive, the later OnEnable
// does.
void Animator::OnLoaded() {
    Prepare();
    if (isActiveAndEnabled()) EnsureState();
}

void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
    // A paused animator continues where it stopped; only one that never played starts.
    if (prepared) EnsureState();
}

// State, time and fade are left untouched, which is what lets OnEnable resume in the middle of a
// clip.
void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(*this);
}

// ---- parameters ----------------------------------------------------------------------------

const Animator::Parameter* Animator::Lookup(int hash, std::string_view name,
                                            AnimatorParameterType type) const {
    // Behind all parameter calls. Hashes are unique in values, so the first match decides: the
    // wrong type gives null just like a missing parameter. On null the setters do nothing and the
    // getters return false or 0.
    EnsurePrepared();
    for (const Parameter& p : values) {
        if (p.hash != hash) continue;
        if (p.type == type) return &p;
        Log::WarnOnce(Where() + "|kind|" + p.name + "|" + KindName(type),
                      Where() + ": parameter \"" + p.name + "\" is a " + KindName(p.type) + ", not a " +
                          KindName(type));
        return nullptr;
    }
    // Calls by hash pass no name, so the message shows the number instead.
    const std::string label =
        name.empty() ? "with hash " + std::to_string(hash) : "\"" + std::string(name) + "\"";
    Log::WarnOnce(Where() + "|missing|" + std::to_string(hash), Where() + ": no parameter " + label);
    return nullptr;
}

Animator::Parameter* Animator::Lookup(int hash, std::string_view name, AnimatorParameterType type) {
    // Reuses the const search. The cast only removes the const added on this line, as the animator
    // itself is not const here. Do not keep the pointer over a Prepare, which rebuilds values.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Lookup(hash, name, type));
}

// A trigger stays on until a transition that uses it is taken or ResetTrigger clears it, so
// setting it twice before that counts once.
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

const AnimationClip* Animator::ClipOf(int state) const {
    // Accepts any index, so callers may pass current while it is -1. The pointer leads into clips,
    // which an event handler may change, so ask again after firing an event.
    if (state < 0 || state >= static_cast<int>(stateClips.size())) return nullptr;
    const int clip = stateClips[state];
    return clip >= 0 && clip < static_cast<int>(clips.size()) ? &clips[clip] : nullptr;
}

int Animator::StateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < StateList().size(); ++i)
        if (StateList()[i].name == stateName) return static_cast<int>(i);
    return -1;
}

bool Animator::StateLoops(int state) const {
    const AnimationClip* clip = ClipOf(state);
    if (!clip || clip->Duration() <= 0.0f) return false;  // a pass of no length cannot repeat
    // A clip was found, so the index is also valid for StateList: stateClips has one entry per
    // state.
    switch (StateList()[state].loop.mode) {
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
    // The result is a reference, so the empty name needs an object that outlives the call.
    static const std::string none;
    return current >= 0 && current < static_cast<int>(StateList().size()) ? StateList()[current].name : none;
}

bool Animator::IsInState(const std::string& stateName) const {
    // Without the first test, an animator in no state would match an empty name.
    return current >= 0 && currentStateName() == stateName;
}

float Animator::normalizedTime() const {
    if (current < 0) return 0.0f;
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    if (length <= 0.0f) return 1.0f;  // nothing to play: done at once
    // Whole passes plus the fraction of the running one: 2 passes and 0.3 s into a 0.6 s clip give
    // 2.5. A loop played backwards past its start goes below zero: passes -1 and 0.45 s give
    // -0.25.
    return static_cast<float>(passes) + passTime / length;
}

void Animator::EnsureState() {
    EnsurePrepared();
    // Does nothing while a state is playing, so it can be called each step. Index 0 remains the
    // choice when no state carries the default name.
    if (current >= 0 || StateList().empty()) return;
    int index = 0;
    for (size_t i = 0; i < StateList().size(); ++i)
        if (StateList()[i].name == defaultState) {
            index = static_cast<int>(i);
            break;
        }
    EnterState(index, 0.0f);
}

void Animator::EnterState(int index, float normalized, float fadeDuration) {
    // Fading needs a state with a clip to leave and a finite duration above zero. In other cases
    // the change is a cut, and a fade under way is dropped.
    if (fadeDuration > 0.0f && std::isfinite(fadeDuration) && ClipOf(current)) {
        // The state left is recorded before current, passTime and targets are overwritten below.
        // It also replaces an earlier fade, so there is one state at most fading out.
        Fade left;
        left.state = current;
        left.passTime = passTime;
        left.targets = std::move(targets);
        left.duration = fadeDuration;
        fade = std::move(left);
    } else {
        fade.reset();
    }
    current = index;
    // Raised even when the same state is entered again, so a sweep under way stops and ApplyPose
    // writes the new pose.
    ++generation;
    // Events exactly at the entry time are still due. Sweeps leave out their start point unless
    // this is set.
    includeStart = true;
    if (!std::isfinite(normalized) || normalized < 0.0f) normalized = 0.0f;
    // The cap keeps the whole part within an int, as converting a larger float would be undefined.
    normalized = std::min(normalized, 1.0e6f);
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    // Asked after current has changed, so it is about the new state. Entering a 0.6 s clip at 2.25
    // gives 2 passes and 0.15 s when it loops, and holds it at its end, 0.6 s, when it does not.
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
        // A null target is stored too, because targets[i] must belong to tracks[i]. CollectPose
        // skips it.
        targets.emplace_back(target);
    }
    // Comes after the new targets are known and before the new state writes any pose, so it reads
    // the values the objects show now.
    if (fade) CaptureStart(*fade);
}

// Restarts the state even if it is already playing, and cuts off a running fade. The pose follows
// with the next Advance. An unknown name leaves playback as it is.
void Animator::Play(const std::string& stateName, float normalized) {
    EnsurePrepared();
    if (const int index = StateIndex(stateName); index >= 0) {
        EnterState(index, normalized);
        return;
    }
    Log::WarnOnce(Where() + "|play|" + stateName, Where() + ": Play: no state \"" + stateName + "\"");
}

// Same as Play when the duration is zero or the state left has no clip.
void Animator::CrossFade(const std::string& stateName, float duration, float normalized) {
    EnsurePrepared();
    if (const int index = StateIndex(stateName); index >= 0) {
        EnterState(index, normalized, duration);
        return;
    }
    Log::WarnOnce(Where() + "|play|" + stateName, Where() + ": CrossFade: no state \"" + stateName + "\"");
}

void Animator::Fire(const AnimationEvent& event) {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // Receivers are collected before the first call, because an operation may add or remove
    // components while the list is being walked.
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
    // Fires the events in (from, to], or [from, to] with includeFrom. Leaving out the start keeps
    // an event on the border of two steps from firing twice: a step ending at 0.3 fires it and the
    // next, starting at 0.3, does not. False means a handler changed the state or stopped the
    // animator, and the caller must leave the time alone.
    const std::uint32_t entered = generation;
    for (size_t i = 0;; ++i) {
        // Fetched again on each round, since the handler before may have edited the clips.
        const AnimationClip* clip = CurrentClip();
        if (!clip || i >= clip->events.size() || clip->events[i].time > to) return true;
        const float t = clip->events[i].time;
        if (includeFrom ? t < from : t <= from) continue;
        const AnimationEvent event = clip->events[i];  // a handler may edit the clip
        Fire(event);
        if (generation != entered || !isActiveAndEnabled()) return false;
    }
}

bool Animator::FireRangeBack(float from, float to, bool includeFrom) {
    // The mirror of FireRange for reverse play: walks from the last event down and fires those in
    // [to, from), or [to, from] with includeFrom.
    const std::uint32_t entered = generation;
    const AnimationClip* clip = CurrentClip();
    for (size_t n = clip ? clip->events.size() : 0; n-- > 0;) {
        clip = CurrentClip();
        if (!clip || n >= clip->events.size()) return true;
        const float t = clip->events[n].time;
        if (t < to) return true;
        if (includeFrom ? t > from : t >= from) continue;
        const AnimationEvent event = clip->events[n];  // a handler may edit the clip
        Fire(event);
        if (generation != entered || !isActiveAndEnabled()) return false;
    }
    return true;
}

bool Animator::MoveTime(float step) {
    // Moves passTime by step and fires the events on the way; false means a handler cut the sweep
    // short. A step of 0 still matters just after an entry, when it fires the events at the entry
    // time.
    const AnimationClip* clip = CurrentClip();
    const float length = clip ? clip->Duration() : 0.0f;
    if (length <= 0.0f) {
        // Nothing to move through: the events (all at 0) fire once, on entry.
        const bool entry = includeStart;
        includeStart = false;
        return !entry || !clip || FireRange(0.0f, 0.0f, true);
    }
    if (step < 0.0f) return MoveTimeBack(-step, length);
    if (!Loops()) {
        const float from = passTime;
        const bool entry = includeStart;
        // Cleared before any event fires. A handler that enters a state sets it again, and
        // clearing it afterwards would lose that state's first events.
        includeStart = false;
        // Stored before firing, so handlers see the time reached and a Play from a handler is not
        // overwritten. Once at the end, further steps cover an empty range and fire nothing.
        passTime = std::min(passTime + step, length);
        return FireRange(from, passTime, entry);
    }
    // Kept in double, so taking off many passes one by one loses little precision.
    double end = static_cast<double>(passTime) + step;
    if (end > static_cast<double>(length) * (kMaxPassesPerStep + 1)) {
        // Leaves the last 1000 passes or so to be swept. With a length of 0.5 and end at 1000,
        // 2000 passes are due: 1000 are added to the count here and end becomes 500.
        const double skipped = std::floor(end / length) - kMaxPassesPerStep;
        passes += static_cast<int>(skipped);
        end -= skipped * length;
        Log::WarnOnce(Where() + "|skip|" + clip->name,
                      Where() + ": clip \"" + clip->name +
                          "\" is too short for the frame; passes were skipped without their events");
    }
    double from = passTime;
    // One round per pass. From 0.5 in a 0.6 s loop with a step of 0.3, the first round sweeps 0.5
    // to 0.6, then end becomes 0.2 and the second sweeps 0 to 0.2 with its start included. Events
    // at 0.6 and at 0 both fire.
    for (;;) {
        const bool entry = includeStart;
        includeStart = false;
        passTime = static_cast<float>(std::min(end, static_cast<double>(length)));
        if (!FireRange(static_cast<float>(from), passTime, entry)) return false;
        // Landing exactly on the end stays in this pass; the next forward step opens the new one.
        if (end <= length) return true;
        // Into the next pass, whose start counts as reached.
        end -= length;
        from = 0.0;
        passTime = 0.0f;
        ++passes;
        includeStart = true;
    }
}

bool Animator::MoveTimeBack(float step, float length) {
    // Takes the size of the step as a positive number. A state that does not loop stops at 0.
    if (!Loops()) {
        const float from = passTime;
        const bool entry = includeStart;
        includeStart = false;
        passTime = std::max(passTime - step, 0.0f);
        return FireRangeBack(from, passTime, entry);
    }
    double end = static_cast<double>(passTime) - step;
    if (end < -static_cast<double>(length) * kMaxPassesPerStep) {
        const double skipped = std::floor(-end / length) - kMaxPassesPerStep;
        passes -= static_cast<int>(skipped);
        end += skipped * length;
        Log::WarnOnce(Where() + "|skip|" + CurrentClip()->name,
                      Where() + ": clip \"" + CurrentClip()->name +
                          "\" is too short for the frame; passes were skipped without their events");
    }
    double from = passTime;
    // From 0.1 in a 0.6 s loop with a step of 0.3, end is -0.2: the first round sweeps 0.1 down to
    // 0, then end becomes 0.4 and the second sweeps 0.6 down to 0.4. The pass count may go below
    // zero.
    for (;;) {
        const bool entry = includeStart;
        includeStart = false;
        passTime = static_cast<float>(std::max(end, 0.0));
        if (!FireRangeBack(static_cast<float>(from), passTime, entry)) return false;
        if (end >= 0.0) return true;
        // Back into the previous pass, whose end counts as reached.
        end += length;
        from = length;
        passTime = length;
        --passes;
        includeStart = true;
    }
}

bool Animator::Holds(const Transition& transition) const {
    // A negative exit time means none. Otherwise it counts passes since entry, so 1 waits for the
    // end of the first pass; a state without a clip reaches 1 at once.
    if (transition.exitTime >= 0.0f && normalizedTime() < transition.exitTime) return false;
    // All conditions must hold, and an empty list does. Triggers are only read here, so a
    // transition that fails on another condition does not use them up.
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
            // Without a trigger, a transition from any state into the one playing would restart it
            // each step for as long as its conditions held. A trigger is used up when taken, so it
            // may restart the state.
            if (fromAny && t.to == current && !t.hasTrigger) continue;
            if (!Holds(t)) continue;
            // Uses up all triggers of the transition taken. Of two transitions waiting for the
            // same trigger, the first in order gets it.
            for (const Condition& c : t.conditions)
                if (c.type == AnimatorParameterType::Trigger) values[c.parameter].on = false;
            EnterState(t.to, 0.0f, t.duration);
            // One transition per call: current has just changed, so the rest of the walk would
            // test against the wrong state.
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!enabled()) return;
    EnsureState();
    if (current < 0) return;
    // A negative product plays the clip backwards, and 0 holds it.
    float step = dt * speed * StateList()[current].speed;
    if (!std::isfinite(step)) step = 0.0f;
    // Goes before the move, so a fade started during this step begins at zero elapsed time.
    AdvanceFade(dt);
    // False means an event already changed the state or stopped the animator, so no transition is
    // tried on top of it.
    if (MoveTime(step) && isActiveAndEnabled()) {
        // The state left keeps the pose it reached, for what the next state does not key.
        ApplyPose();
        TryTransition();
    }
    // A state entered during this step (by a transition or an event) reaches its entry time now.
    for (int i = 0; includeStart && i < kMaxEntriesPerStep && isActiveAndEnabled(); ++i) MoveTime(0.0f);
    // Shows a state entered in this step within the same frame. Tests enabled() alone, so an
    // object switched off by an event still gets the pose it reached.
    if (enabled()) ApplyPose();
}

void Animator::AdvanceFade(float dt) {
    if (!fade) return;
    // The absolute value lets a fade finish in reverse play too. The animator's speed counts but
    // the state's does not: at speed 2 a step of 0.1 s adds 0.2.
    fade->elapsed += std::fabs(dt * speed);
    // Written as a negation so that a NaN elapsed time also ends the fade.
    if (!(fade->elapsed < fade->duration)) {
        fade.reset();
        return;
    }
    // The state left plays on at its own pace, silently.
    const AnimationClip* clip = ClipOf(fade->state);
    const float length = clip ? clip->Duration() : 0.0f;
    if (length <= 0.0f) return;
    float step = dt * speed * StateList()[fade->state].speed;
    if (!std::isfinite(step)) step = 0.0f;
    float t = fade->passTime + step;
    if (StateLoops(fade->state)) {
        // fmod keeps the sign, so -0.2 in a 0.6 s loop stays -0.2 and the next line brings it to
        // 0.4.
        t = std::fmod(t, length);
        if (t < 0.0f) t += length;
    } else {
        t = std::clamp(t, 0.0f, length);
    }
    fade->passTime = t;
}

bool Animator::PoseValue::Same(const PoseValue& other) const {
    if (target != other.target || property != other.property) return false;
    // An object can have several named floats, so for these the names must match as well.
    return property != AnimatedProperty::Float || *floatName == *other.floatName;
}

void Animator::CollectPose(const AnimationClip& clip, const std::vector<Ref<GameObject>>& trackTargets,
                           float time, std::vector<PoseValue>& out) const {
    // Used for the current state and the one fading out, each with its own targets. Tracks that
    // failed to prepare and objects that are gone add nothing.
    for (size_t i = 0; i < clip.tracks.size() && i < trackTargets.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        GameObject* target = trackTargets[i].Get();
        if (!track.prepared() || !target) continue;
        PoseValue value;
        value.target = target;
        value.property = track.target();
        // Points into the clip's track, so a PoseValue is meant for use within one ApplyPose and
        // not for keeping.
        value.floatName = &track.floatName();
        value.width = track.width();
        track.Sample(time, value.v);
        out.push_back(value);
    }
}

void Animator::CaptureStart(Fade& into) const {
    // Reads what the new state's tracks are about to drive, so a property the state left does not
    // key can still fade from its present value.
    into.start.clear();
    const AnimationClip* clip = CurrentClip();
    if (!clip) return;
    for (size_t i = 0; i < clip->tracks.size() && i < targets.size(); ++i) {
        const AnimationTrack& track = clip->tracks[i];
        GameObject* target = targets[i].Get();
        if (!track.prepared() || !target) continue;
        StartValue value;
        // Held as a Ref, because the fade lasts over many frames and the object may go away
        // meanwhile.
        value.target = Ref<GameObject>(target);
        value.property = track.target();
        value.width = track.width();
        bool known = true;
        auto put = [&](const float* from, int n) {
            for (int k = 0; k < n && k < 4; ++k) value.v[k] = from[k];
        };
        switch (track.target()) {
            case AnimatedProperty::Position: {
                const glm::vec3 p = target->transform().localPosition();
                put(&p.x, 3);
                break;
            }
            case AnimatedProperty::Rotation: {
                const glm::vec3 r = target->transform().localEulerAngles();
                put(&r.x, 3);
                break;
            }
            case AnimatedProperty::Scale: {
                const glm::vec3 k = target->transform().localScale();
                put(&k.x, 3);
                break;
            }
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                // Stays false if the object has no Tintable, and then nothing is recorded to fade
                // from. With several, the first speaks for all.
                known = false;
                ForEachOn<Tintable>(*target, [&](Tintable& t) {
                    if (known) return;
                    const glm::vec4 tint = t.GetTint();
                    if (track.target() == AnimatedProperty::Alpha)
                        value.v[0] = tint.a;
                    else
                        put(&tint.x, 4);
                    known = true;
                });
                break;
            }
            case AnimatedProperty::Size:
            case AnimatedProperty::Fill: {
                known = false;
                ForEachOn<AnimatableRect>(*target, [&](AnimatableRect& r) {
                    if (known) return;
                    if (track.target() == AnimatedProperty::Fill) {
                        value.v[0] = r.AnimatedFill();
                    } else {
                        const glm::vec2 size = r.AnimatedSize();
                        put(&size.x, 2);
                    }
                    known = true;
                });
                break;
            }
            // Named floats cannot be read back, and an active flag does not blend: both take
            // the new state's value at once.
            case AnimatedProperty::Active:
            case AnimatedProperty::Float:
                known = false;
                break;
        }
        if (known) into.start.push_back(value);
    }
}

void Animator::ApplyPose() {
    // An unchanged pose is not written again, so game code may move what a finished clip left.
    if (!fade && posedGeneration == generation && posedTime == passTime) return;
    // Remembers which entry and time were written, which is what the test above compares on the
    // next call.
    posedGeneration = generation;
    posedTime = passTime;
    std::vector<PoseValue> pose;
    if (const AnimationClip* clip = CurrentClip()) CollectPose(*clip, targets, passTime, pose);
    if (fade) {
        // Runs from 0, all old, to 1, all new. EnterState makes a fade only with a duration above
        // zero, so the division is sound.
        const float w = std::clamp(fade->elapsed / fade->duration, 0.0f, 1.0f);
        std::vector<PoseValue> left;
        if (const AnimationClip* clip = ClipOf(fade->state))
            CollectPose(*clip, fade->targets, fade->passTime, left);
        // Marks the values of the state left that have a partner in the new pose, each used once.
        // The unmarked ones are added unblended further down.
        std::vector<bool> matched(left.size(), false);
        for (PoseValue& to : pose) {
            const float* from = nullptr;
            for (size_t i = 0; i < left.size() && !from; ++i)
                if (!matched[i] && left[i].Same(to)) {
                    matched[i] = true;
                    from = left[i].v;
                }
            // The captured start is second choice, taken when the state left does not key this
            // property.
            for (const StartValue& s : fade->start)
                if (!from && s.target.Get() == to.target && s.property == to.property && s.width == to.width)
                    from = s.v;
            // Nothing to blend from, as with a named float that the new state alone keys: its
            // value applies at once.
            if (!from) continue;
            if (to.property == AnimatedProperty::Active) {
                // A flag cannot be mixed, so the old one holds for the first half of the fade and
                // the new one from there on.
                if (w < 0.5f) std::copy(from, from + 4, to.v);
                continue;
            }
            for (int k = 0; k < to.width; ++k) {
                float a = from[k];
                // Angles take the short way round.
                if (to.property == AnimatedProperty::Rotation)
                    a += 360.0f * std::round((to.v[k] - a) / 360.0f);
                // With rotation from 350 to 10 degrees, a has become -10, so half way gives 0 and
                // not 180.
                to.v[k] = a + (to.v[k] - a) * w;
            }
        }
        // What only the state left keys plays out with it.
        for (size_t i = 0; i < left.size(); ++i)
            if (!matched[i]) pose.push_back(left[i]);
    }
    for (const PoseValue& value : pose) WritePose(value);
}

void Animator::WritePose(const PoseValue& value) const {
    GameObject* target = value.target;
    const float* v = value.v;
    switch (value.property) {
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
            // Compared first, so SetActive is called on a change and not with each pose.
            if (target->activeSelf() != on) target->SetActive(on);
            break;
        }
        case AnimatedProperty::Color:
            ForEachOn<Tintable>(*target, [&](Tintable& t) {
                // Three keyed values carry no alpha, so each component keeps its own.
                const float alpha = value.width == 4 ? v[3] : t.GetTint().a;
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
            ForEachOn<AnimatableRect>(*target, [&](AnimatableRect& r) { r.SetAnimatedSize({v[0], v[1]}); });
            break;
        case AnimatedProperty::Fill:
            ForEachOn<AnimatableRect>(*target, [&](AnimatableRect& r) { r.SetAnimatedFill(v[0]); });
            break;
        case AnimatedProperty::Float:
            ForEachOn<AnimatableFloat>(
                *target, [&](AnimatableFloat& f) { f.SetAnimatedFloat(*value.floatName, v[0]); });
            break;
    }
}

bool FieldCodec<LoopOverride>::Read(const Json& j, LoopOverride& out, LoadContext& ctx) {
    // Three answers in one field: null follows the clip, true and false override it. Any other
    // kind of value is reported and leaves out unchanged.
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

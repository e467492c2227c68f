/*
 * Builds tween descriptions and hands them to the current TweenManager; no animation is stepped
 * here. Each factory fills a TweenState with its kind, duration, end values and the objects it is
 * tied to, and passes it to Start, which returns the handle. Values of every type travel as a
 * vec4, with single floats in x. The static control calls go to the current manager, while the
 * chained options look up the state through the handle's own manager and id.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tintable.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// NaN, infinite and negative times all become 0, so no such value reaches a state's duration or
// delay.
float SafeTime(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// A game object owner is the tween's target; a component also ties the tween to its object,
// so cancelling either stops it.
void Bind(TweenState& s, Object* owner) {
    // Without an owner the tween is tied to nothing, and both flags keep their defaults.
    if (!owner) return;
    if (auto* g = dynamic_cast<GameObject*>(owner)) {
        s.object = g;
        s.hasObject = true;
        return;
    }
    // An Object that is neither a game object nor a component ends up as owner alone, with no
    // object set.
    s.owner = owner;
    s.hasOwner = true;
    if (auto* c = dynamic_cast<Component*>(owner)) {
        s.object = &c->gameObject();
        s.hasObject = true;
    }
}

// The empty handle returned without a manager is still usable in a chain, because the option
// methods do nothing when State() finds no tween.
Tween Start(TweenState&& s, const char* what) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        Log::WarnOnce("tween: no manager",
                      std::string("Tween: no tween manager in the current world; ") + what + " does nothing");
        return Tween();
    }
    return manager->Add(std::move(s));
}

// A tween on a game object's transform or renderers; null when there is no object.
bool ForTarget(TweenState& s, GameObject* target, TweenKind kind, float time, const char* what) {
    // On false the state is unfinished and the caller must return an empty handle. The name in
    // what puts the public method into the warning.
    if (!target) {
        Log::Warning(std::string("Tween.") + what + ": no target object; nothing tweened");
        return false;
    }
    Bind(s, target);
    s.kind = kind;
    s.duration = SafeTime(time);
    return true;
}

// For kinds whose real end points are kept elsewhere in the state (a path, a punch vector, a tint
// colour): the tweened value itself is plain progress from 0 to 1. It overwrites from and to, so
// nothing may be stored in them beforehand.
TweenState Fraction(TweenState s) {
    s.from = glm::vec4(0.0f);
    s.to = glm::vec4(1.0f);
    return s;
}

// Common end of the Value and To families. Value passes a null getter and a real start; To passes
// a getter with zero as the start.
Tween Custom(Object* owner, glm::vec4 from, glm::vec4 to, float time, std::function<glm::vec4()> get,
             std::function<void(const glm::vec4&)> set, const char* what) {
    TweenState s;
    Bind(s, owner);
    s.kind = TweenKind::Custom;
    s.duration = SafeTime(time);
    s.from = from;
    s.to = to;
    s.get = std::move(get);
    s.set = std::move(set);
    return Start(std::move(s), what);
}

Tween TintOne(Tintable& target, const glm::vec4& to, float time, bool alphaOnly, const char* what) {
    // Tintable has no link to Component in its type, so this is a cross-cast that works only if
    // the actual object derives from both. The component is needed to tie the tween to something
    // with a tracked lifetime.
    auto* component = dynamic_cast<Component*>(&target);
    if (!component) {
        Log::Warning(std::string("Tween.") + what + ": the target is not a component; nothing tweened");
        return Tween();
    }
    TweenState s;
    Bind(s, component);
    s.kind = TweenKind::Tint;
    s.duration = SafeTime(time);
    s.alphaOnly = alphaOnly;
    s.tintTarget = to;
    // The raw Tintable pointer can't tell whether its object still exists, so a Ref to the same
    // component is stored beside it.
    s.tints.push_back({Ref<Component>(component), &target, glm::vec4(1.0f)});
    return Start(Fraction(std::move(s)), what);
}

}  // namespace

// ---- values --------------------------------------------------------------------------------

Tween Tween::Value(Object* owner, float from, float to, float time, std::function<void(float)> onValue) {
    std::function<void(const glm::vec4&)> set;
    // An empty callback is left empty. Wrapping it would give a function that looks callable but
    // throws std::bad_function_call when run.
    if (onValue) set = [fn = std::move(onValue)](const glm::vec4& v) { fn(v.x); };
    return Custom(owner, glm::vec4(from, 0, 0, 0), glm::vec4(to, 0, 0, 0), time, nullptr, std::move(set),
                  "Value");
}

Tween Tween::Value(Object* owner, const glm::vec3& from, const glm::vec3& to, float time,
                   std::function<void(const glm::vec3&)> onValue) {
    std::function<void(const glm::vec4&)> set;
    // The fourth component is padding and is dropped again before the callback sees the value.
    if (onValue) set = [fn = std::move(onValue)](const glm::vec4& v) { fn(glm::vec3(v)); };
    return Custom(owner, glm::vec4(from, 0), glm::vec4(to, 0), time, nullptr, std::move(set), "Value");
}

Tween Tween::Value(Object* owner, const glm::vec4& from, const glm::vec4& to, float time,
                   std::function<void(const glm::vec4&)> onValue) {
    // Already in the common vec4 form, so the callback is passed on unwrapped and an empty one
    // stays empty.
    return Custom(owner, from, to, time, nullptr, std::move(onValue), "Value");
}

Tween Tween::To(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                float time) {
    std::function<glm::vec4()> read;
    std::function<void(const glm::vec4&)> write;
    // Getter and setter are wrapped only if present, for the same reason as in Value; the float
    // goes into x and comes back out of it.
    if (get) read = [fn = std::move(get)] { return glm::vec4(fn(), 0, 0, 0); };
    if (set) write = [fn = std::move(set)](const glm::vec4& v) { fn(v.x); };
    return Custom(owner, glm::vec4(0.0f), glm::vec4(to, 0, 0, 0), time, std::move(read), std::move(write),
                  "To");
}

Tween Tween::To(Object* owner, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                const glm::vec3& to, float time) {
    std::function<glm::vec4()> read;
    std::function<void(const glm::vec4&)> write;
    if (get) read = [fn = std::move(get)] { return glm::vec4(fn(), 0.0f); };
    if (set) write = [fn = std::move(set)](const glm::vec4& v) { fn(glm::vec3(v)); };
    return Custom(owner, glm::vec4(0.0f), glm::vec4(to, 0), time, std::move(read), std::move(write), "To");
}

Tween Tween::To(Object* owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                const glm::vec4& to, float time) {
    return Custom(owner, glm::vec4(0.0f), to, time, std::move(get), std::move(set), "To");
}

// ---- transforms ----------------------------------------------------------------------------

Tween Tween::MoveLocal(GameObject* target, const glm::vec3& to, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::MoveLocal, time, "MoveLocal")) return Tween();
    // Only the destination is set. The start is not read here, so from keeps its default.
    s.to = glm::vec4(to, 0.0f);
    return Start(std::move(s), "MoveLocal");
}

Tween Tween::MoveLocalAxis(GameObject* target, int axis, float to, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::MoveLocal, time, "MoveLocalAxis")) return Tween();
    // Shares its kind with the whole-vector move; axis is what tells them apart. An index out of
    // range is pulled in, so -1 becomes 0 (x) and 5 becomes 2 (z).
    s.axis = std::clamp(axis, 0, 2);
    // The destination always sits in x, whichever axis is chosen: moving y to 3 gives axis 1 and
    // to (3, 0, 0, 0).
    s.to = glm::vec4(to, 0, 0, 0);
    return Start(std::move(s), "MoveLocalAxis");
}

Tween Tween::Move(GameObject* target, const glm::vec3& to, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::MoveWorld, time, "Move")) return Tween();
    s.to = glm::vec4(to, 0.0f);
    return Start(std::move(s), "Move");
}

Tween Tween::MoveAxis(GameObject* target, int axis, float to, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::MoveWorld, time, "MoveAxis")) return Tween();
    // The same encoding as MoveLocalAxis: a clamped axis index, with the single world coordinate
    // held in x.
    s.axis = std::clamp(axis, 0, 2);
    s.to = glm::vec4(to, 0, 0, 0);
    return Start(std::move(s), "MoveAxis");
}

namespace {
Tween PathTween(GameObject* target, BezierPath path, float time, bool local, const char* what) {
    // Checked before the path is moved from, and before the target, so a bad path is what gets
    // reported if both are wrong. Six points are refused; 4 or 7 pass.
    if (!path.Valid()) {
        Log::Warning(std::string("Tween.") + what + ": a path needs 3n + 1 control points (n >= 1), got " +
                     std::to_string(path.ControlPoints().size()) + "; nothing tweened");
        return Tween();
    }
    TweenState s;
    if (!ForTarget(s, target, local ? TweenKind::PathLocal : TweenKind::PathWorld, time, what))
        return Tween();
    // Held through a shared pointer to const, so copying the state shares the arc-length table
    // instead of duplicating it.
    s.path = std::make_shared<const BezierPath>(std::move(path));
    return Start(Fraction(std::move(s)), what);
}
}  // namespace

Tween Tween::MovePath(GameObject* target, BezierPath path, float time) {
    return PathTween(target, std::move(path), time, false, "MovePath");
}

Tween Tween::MovePathLocal(GameObject* target, BezierPath path, float time) {
    return PathTween(target, std::move(path), time, true, "MovePathLocal");
}

Tween Tween::RotateLocal(GameObject* target, const glm::vec3& eulerDegrees, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::Euler, time, "RotateLocal")) return Tween();
    // Kept as degrees and not turned into a quaternion, which could not tell a full turn of 360
    // from no turn at all.
    s.to = glm::vec4(eulerDegrees, 0.0f);
    return Start(std::move(s), "RotateLocal");
}

Tween Tween::RotateAround(GameObject* target, const glm::vec3& axis, float degrees, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::RotateAround, time, "RotateAround")) return Tween();
    // The axis is stored as given, without normalising, and the angle in degrees goes into x of
    // the end value.
    s.vector = axis;
    s.to = glm::vec4(degrees, 0, 0, 0);
    return Start(std::move(s), "RotateAround");
}

Tween Tween::ScaleLocal(GameObject* target, const glm::vec3& to, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::Scale, time, "ScaleLocal")) return Tween();
    s.to = glm::vec4(to, 0.0f);
    return Start(std::move(s), "ScaleLocal");
}

Tween Tween::PunchScale(GameObject* target, const glm::vec3& punch, float time) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::Punch, time, "PunchScale")) return Tween();
    // The punch goes into vector because Fraction claims from and to for the progress.
    s.vector = punch;
    return Start(Fraction(std::move(s)), "PunchScale");
}

// ---- colours -------------------------------------------------------------------------------

Tween Tween::Color(GameObject* target, const glm::vec4& to, float time, bool includeChildren) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::Tint, time, "Color")) return Tween();
    // The colour can't go into to, which Fraction sets to 1. No tint targets are collected at this
    // point; includeChildren is just recorded in the state.
    s.tintTarget = to;
    s.includeChildren = includeChildren;
    return Start(Fraction(std::move(s)), "Color");
}

Tween Tween::Alpha(GameObject* target, float to, float time, bool includeChildren) {
    TweenState s;
    if (!ForTarget(s, target, TweenKind::Tint, time, "Alpha")) return Tween();
    // The three ones are filler: alphaOnly marks that just the fourth component is meant.
    s.tintTarget = glm::vec4(1.0f, 1.0f, 1.0f, to);
    s.alphaOnly = true;
    s.includeChildren = includeChildren;
    return Start(Fraction(std::move(s)), "Alpha");
}

// Tweens this one Tintable, which TintOne lists in the state at once, unlike the GameObject form,
// which leaves the list empty.
Tween Tween::Color(Tintable& target, const glm::vec4& to, float time) {
    return TintOne(target, to, time, false, "Color");
}

Tween Tween::Alpha(Tintable& target, float to, float time) {
    return TintOne(target, glm::vec4(1.0f, 1.0f, 1.0f, to), time, true, "Alpha");
}

// ---- control -------------------------------------------------------------------------------

bool Tween::Cancel(int id) {
    // Without a current manager the control calls are harmless: those returning bool give false,
    // those returning a number give 0.
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Cancel(id);
}

int Tween::Cancel(const Object& object) {
    // The object form returns the manager's count, not a bool, since several tweens can be tied to
    // one object.
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Cancel(object) : 0;
}

bool Tween::IsTweening(const Object& object) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->IsTweening(object);
}

bool Tween::IsTweening(int id) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->IsTweening(id);
}

bool Tween::Pause(int id) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Pause(id);
}

int Tween::Pause(const Object& object) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Pause(object) : 0;
}

bool Tween::Resume(int id) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->Resume(id);
}

int Tween::Resume(const Object& object) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Resume(object) : 0;
}

bool Tween::IsPaused(int id) {
    TweenManager* manager = TweenManager::Current();
    return manager && manager->IsPaused(id);
}

// ---- options -------------------------------------------------------------------------------

TweenState* Tween::State() const { return manager && id != 0 ? manager->Find(id) : nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = State()) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once the tween has begun, so the delay has to be set in the chain that creates it or
    // at least before its first step.
    if (TweenState* s = State(); s && !s->begun) s->delayLeft = SafeTime(seconds);
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    if (TweenState* s = State()) {
        // Any negative count is stored as -1 and 0 is raised to 1, so -5 becomes -1, 0 becomes 1
        // and 3 stays 3.
        s->loops = passes < 0 ? -1 : std::max(passes, 1);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    // There is one slot per tween, so a second call replaces the earlier callback; OnComplete
    // works the same way.
    if (TweenState* s = State()) s->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (TweenState* s = State()) s->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::SetOwner(Object& owner) {
    if (TweenState* s = State()) {
        // Replaces whatever owner Bind set but leaves the object link alone. Unlike Bind, passing
        // a component here does not tie the tween to that component's game object.
        s->owner = &owner;
        s->hasOwner = true;
    }
    return *this;
}

}  // namespace engine

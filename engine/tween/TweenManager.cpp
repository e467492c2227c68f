/*
 * Runs tweens through two lists: Add queues each new one in pending, and Update moves those into
 * active, steps them in order, then erases the ones marked done. Step deals with liveness, pause
 * and delay, and passes what is left of the frame to Advance, which calls Begin once to read start
 * values, Write to apply the value, and the callbacks. Cancelling only sets the done flag, so a
 * callback can cancel a tween while the walk goes on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tintable.h"

namespace engine {
namespace {

// Frame steps summed in floats drift by a few ulps; a pass or delay due "now" ends this frame.
constexpr float kTimeTolerance = 1e-5f;

// Kinds whose offset is an angle in degrees, where dropping whole turns leaves the pose unchanged.
bool IsAngular(TweenKind kind) { return kind == TweenKind::Euler || kind == TweenKind::RotateAround; }

// Whole turns carried by an endless spin, dropped so the angle keeps its precision.
glm::vec4 WrapTurns(const glm::vec4& v) {
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10.
    return {std::fmod(v.x, 360.0f), std::fmod(v.y, 360.0f), std::fmod(v.z, 360.0f), v.w};
}

}  // namespace

TweenManager* TweenManager::Current() {
    World* world = World::Current();
    return world ? world->GetService<TweenManager>() : nullptr;
}

// Ids wrap from INT_MAX to 1, which keeps 0 free to mean "no tween". The label is built once here
// because Step hands it to the guard on every step.
Tween TweenManager::Add(TweenState&& state) {
    state.id = nextId;
    nextId = nextId == INT_MAX ? 1 : nextId + 1;
    // Indexed by the numeric value of TweenKind, so the order must follow the enum, and a new kind
    // needs its name here.
    static const char* const kindNames[] = {"Value",      "MoveLocal",   "Move",         "MovePathLocal",
                                            "MovePath",   "RotateLocal", "RotateAround", "ScaleLocal",
                                            "PunchScale", "Color"};
    state.label = "tween " + std::to_string(state.id) + " (" + kindNames[static_cast<int>(state.kind)] + ")";
    if (const GameObject* g = state.object.Get()) state.label += " of " + g->Path();
    // Goes to pending even outside a step: growing active during the walk could move the state
    // that is being stepped.
    pending.push_back(std::move(state));
    return Tween(this, pending.back().id);
}

TweenState* TweenManager::Find(int id) {
    if (id == 0) return nullptr;
    // Newest first, since a setter usually looks for the tween that was just added.
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (it->id == id && !it->done) return &*it;
    for (TweenState& s : active)
        if (s.id == id && !s.done) return &s;
    return nullptr;
}

bool TweenManager::Cancel(int id) {
    TweenState* s = Find(id);
    if (!s) return false;
    // Only marked: erasing here would shift the list under Update when a callback cancels. Update
    // drops it later.
    s->done = true;
    return true;
}

namespace {
// Compares by address, so a tween on an object that is also bound to a component matches either of
// them.
bool Matches(const TweenState& s, const Object& object) {
    return (s.hasObject && static_cast<const Object*>(s.object.Get()) == &object) ||
           (s.hasOwner && s.owner.Get() == &object);
}
}  // namespace

// Counts a tween once even if the object is both its target and its owner; calling again at once
// returns 0.
int TweenManager::Cancel(const Object& object) {
    int count = 0;
    for (auto* list : {&active, &pending})
        for (TweenState& s : *list)
            if (!s.done && Matches(s, object)) {
                s.done = true;
                ++count;
            }
    return count;
}

bool TweenManager::Pause(int id) {
    TweenState* s = Find(id);
    if (!s) return false;
    s->paused = true;
    return true;
}

bool TweenManager::Resume(int id) {
    TweenState* s = Find(id);
    if (!s) return false;
    s->paused = false;
    return true;
}

// The count is of matching tweens, including those already in the requested state, so pausing
// twice returns the same number.
int TweenManager::SetPaused(const Object& object, bool paused) {
    int count = 0;
    for (auto* list : {&active, &pending})
        for (TweenState& s : *list)
            if (!s.done && Matches(s, object)) {
                s.paused = paused;
                ++count;
            }
    return count;
}

int TweenManager::Pause(const Object& object) { return SetPaused(object, true); }

int TweenManager::Resume(const Object& object) { return SetPaused(object, false); }

// Sets the flag on tweens already listed; one started afterwards runs normally.
void TweenManager::PauseAll() {
    for (auto* list : {&active, &pending})
        for (TweenState& s : *list) s.paused = true;
}

void TweenManager::ResumeAll() {
    for (auto* list : {&active, &pending})
        for (TweenState& s : *list) s.paused = false;
}

bool TweenManager::IsPaused(int id) const {
    for (const auto* list : {&active, &pending})
        for (const TweenState& s : *list)
            if (s.id == id && !s.done) return s.paused;
    return false;
}

void TweenManager::CancelAll() {
    for (TweenState& s : active) s.done = true;
    for (TweenState& s : pending) s.done = true;
}

// Alive is checked as well because a tween whose object is gone stays listed, not yet done, until
// its next step.
bool TweenManager::IsTweening(const Object& object) const {
    for (const auto* list : {&active, &pending})
        for (const TweenState& s : *list)
            if (!s.done && Matches(s, object) && s.Alive()) return true;
    return false;
}

bool TweenManager::IsTweening(int id) const {
    for (const auto* list : {&active, &pending})
        for (const TweenState& s : *list)
            if (s.id == id && !s.done && s.Alive()) return true;
    return false;
}

size_t TweenManager::Count() const {
    size_t n = 0;
    for (const auto* list : {&active, &pending})
        for (const TweenState& s : *list) n += !s.done && s.Alive() ? 1 : 0;
    return n;
}

void TweenManager::Update(float dt) {
    if (updating) return;  // a callback stepping the tweens again would step them twice
    updating = true;
    // Written as a negation so that NaN becomes 0 too. Tweens are still stepped at 0, so one with
    // no duration can finish.
    if (!(dt > 0.0f)) dt = 0.0f;
    for (TweenState& s : pending)
        if (!s.done) active.push_back(std::move(s));
    pending.clear();
    // Callbacks add to `pending` only, so `active` neither grows nor moves during the walk.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) Step(active[i], dt);
    // Erased only after the walk, because Step and Advance hold references into the list.
    std::erase_if(active, [](const TweenState& s) { return s.done; });
    updating = false;
}

void TweenManager::Step(TweenState& s, float dt) {
    if (s.done) return;
    if (!s.Alive()) {
        s.done = true;  // its object is gone: no callbacks
        return;
    }
    // Comes after the liveness check, so a paused tween still ends when its object goes.
    if (s.paused) return;
    if (s.delayLeft > 0.0f) {
        s.delayLeft -= dt;
        if (s.delayLeft > kTimeTolerance) return;
        // Time beyond the delay goes to the first pass: with 0.05 left and a step of 0.08, the
        // pass starts with 0.03. The max covers a delay ended early by the tolerance.
        dt = std::max(-s.delayLeft, 0.0f);
        s.delayLeft = 0.0f;
    }
    // One pointer of capture keeps the guard's callable in its small buffer: no allocation.
    struct Context {
        TweenManager* manager;
        TweenState* state;
        float dt;
        bool finished;
    } context{this, &s, dt, false};
    World::Guard(s.label.c_str(), [c = &context] {
        c->manager->Advance(*c->state, c->dt);
        c->finished = true;
    });
    if (!context.finished) s.done = true;  // a callback threw: drop the tween, already logged
}

// Order matters: write, update callback, then completion. Any of these callbacks may cancel the
// tween or destroy its object, hence the repeated checks.
void TweenManager::Advance(TweenState& s, float dt) {
    if (!s.begun) {
        s.begun = true;
        Begin(s);
        if (s.done) return;
    }
    s.passTime += dt;
    // A duration of 0 ends the pass on its first step, which also keeps the division below from
    // seeing a zero.
    const bool passEnd = s.duration <= 0.0f || s.passTime >= s.duration - kTimeTolerance;
    Write(s, passEnd, passEnd ? 1.0f : s.passTime / s.duration);
    if (s.done) return;  // cancelled from the write's callback
    if (!s.Alive()) {
        s.done = true;
        return;
    }
    if (s.onUpdate) {
        s.onUpdate();
        if (s.done) return;
    }
    if (!passEnd) return;

    ++s.passesDone;
    // With loops at 3 the tween ends when passesDone reaches 3; a negative value never ends it.
    if (s.loops >= 0 && s.passesDone >= s.loops) {
        s.done = true;  // before the completion, which may start the next tween on the object
        if (s.onComplete && s.Alive()) s.onComplete();
        return;
    }
    // Overshoot carries into the next pass: at 0.53 of a 0.5 pass, the next starts at 0.03. A step
    // counts one pass at most, however long it is.
    s.passTime = s.duration > 0.0f ? std::fmod(std::max(s.passTime - s.duration, 0.0f), s.duration) : 0.0f;
    if (s.loopType == LoopType::Incremental && !s.WalksFraction()) {
        // Moving from 2 to 5 adds 3 after each pass, so the second pass runs from 5 to 8.
        s.offset += s.to - s.from;
        if (IsAngular(s.kind)) s.offset = WrapTurns(s.offset);
    }
}

// Runs on the first step after the delay, so start values reflect whatever happened to the target
// in the meantime.
void TweenManager::Begin(TweenState& s) {
    GameObject* g = s.object.Get();
    // A single-axis tween keeps its value in x whichever axis it drives: for axis 1, from.x takes
    // the current y.
    auto pick = [&](const glm::vec3& current) {
        if (s.axis < 0)
            s.from = glm::vec4(current, 0.0f);
        else
            s.from.x = current[s.axis];
    };
    switch (s.kind) {
        case TweenKind::Custom:
            // Without a getter, the from value given at the start stands.
            if (s.get) s.from = s.get();
            break;
        case TweenKind::MoveLocal:
            pick(g->transform().localPosition());
            break;
        case TweenKind::MoveWorld:
            pick(g->transform().position());
            break;
        case TweenKind::Euler:
            s.from = glm::vec4(g->transform().localEulerAngles(), 0.0f);
            break;
        case TweenKind::RotateAround:
            s.baseRotation = g->transform().localRotation();
            break;
        case TweenKind::Scale:
            s.from = glm::vec4(g->transform().localScale(), 0.0f);
            break;
        case TweenKind::Punch:
            s.baseScale = g->transform().localScale();
            break;
        case TweenKind::PathLocal:
        case TweenKind::PathWorld:
            break;
        case TweenKind::Tint:
            // Slots filled in beforehand are kept, so a tween on one component skips the search.
            if (s.tints.empty() && g) {
                // Gathered once: the per-step write must not search the hierarchy.
                auto gather = [&](GameObject& go) {
                    for (const auto& c : go.components()) {
                        if (c->IsDestroying()) continue;
                        if (auto* t = dynamic_cast<Tintable*>(c.get()))
                            s.tints.push_back({Ref<Component>(c.get()), t, glm::vec4(1.0f)});
                    }
                    // Decides whether the visit goes on into the children.
                    return s.includeChildren;
                };
                g->VisitDepthFirst(gather);
            }
            for (auto& slot : s.tints)
                if (slot.component) slot.start = slot.tintable->GetTint();
            break;
    }
}

void TweenManager::Write(TweenState& s, bool passEnd, float t) {
    const bool backward = s.loopType == LoopType::PingPong && s.passesDone % 2 == 1;
    // Swapping the ends, rather than running t backwards, makes the ease start afresh on the
    // return pass.
    const glm::vec4& a = backward ? s.to : s.from;
    const glm::vec4& b = backward ? s.from : s.to;
    // The last write of a pass uses the end value itself, free of easing and rounding error.
    glm::vec4 v = passEnd ? b : a + (b - a) * EaseValue(s.ease, t);
    if (s.loopType == LoopType::Incremental && !s.WalksFraction()) v += s.offset;

    GameObject* g = s.object.Get();
    switch (s.kind) {
        case TweenKind::Custom:
            if (s.set) s.set(v);
            break;
        case TweenKind::MoveLocal: {
            // The other two axes are read anew at each step, so separate tweens can drive x and y
            // of one object together.
            glm::vec3 p = s.axis < 0 ? glm::vec3(v) : g->transform().localPosition();
            if (s.axis >= 0) p[s.axis] = v.x;
            g->transform().SetLocalPosition(p);
            break;
        }
        case TweenKind::MoveWorld: {
            glm::vec3 p = s.axis < 0 ? glm::vec3(v) : g->transform().position();
            if (s.axis >= 0) p[s.axis] = v.x;
            g->transform().SetPosition(p);
            break;
        }
        case TweenKind::PathLocal:
            g->transform().SetLocalPosition(s.path->PointAt(v.x));
            break;
        case TweenKind::PathWorld:
            g->transform().SetPosition(s.path->PointAt(v.x));
            break;
        case TweenKind::Euler:
            g->transform().SetLocalEulerAngles(glm::vec3(v));
            break;
        case TweenKind::RotateAround:
            // Built from the stored start rotation each time, so errors don't pile up; multiplying
            // on the right turns about the object's own axis.
            g->transform().SetLocalRotation(s.baseRotation * AngleAxis(v.x, s.vector));
            break;
        case TweenKind::Scale:
            g->transform().SetLocalScale(glm::vec3(v));
            break;
        case TweenKind::Punch: {
            const float f = v.x;
            // Five full waves fading linearly: at f = 0.05 the sine is 1 and the factor 0.95, and
            // at f = 1 the factor is 0, giving back the base scale.
            g->transform().SetLocalScale(s.baseScale + s.vector * ((1.0f - f) * std::sin(10.0f * Pi * f)));
            break;
        }
        case TweenKind::Tint:
            for (auto& slot : s.tints) {
                const Component* c = slot.component.Get();
                // Checked per slot, before tintable is used: one component going away leaves the
                // others tweening.
                if (!c || c->IsDestroying()) continue;
                glm::vec4 colour;
                if (s.alphaOnly) {
                    // The colour is read again each step so that changes made elsewhere to it
                    // survive. Alpha from 0.2 to 1 is 0.6 halfway.
                    colour = slot.tintable->GetTint();
                    colour.a = slot.start.a + (s.tintTarget.a - slot.start.a) * v.x;
                } else {
                    colour = slot.start + (s.tintTarget - slot.start) * v.x;
                }
                slot.tintable->SetTint(colour);
            }
            break;
    }
}

}  // namespace engine

#pragma once
// Starting and steering tweens: a short-lived handle returned by each starter, whose setters
// shape the tween just made, e.g.
//   Tween::MoveLocal(box, {0, 1, 0}, 0.3f).SetEase(Ease::OutCubic).SetDelay(0.2f).OnComplete(fn).Id();
// Starters use the current world's TweenManager. A tween takes its start value from its target
// when its delay is over. A missing target or manager makes the call do nothing (one log line)
// and returns a handle whose Id() is 0.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/BezierPath.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Object;
class Tintable;
class TweenManager;
struct TweenState;

// How the passes of a looping tween follow one another.
enum class LoopType {
    Restart,   // every pass runs from start to end
    PingPong,  // passes alternate direction: one pass is one way
    Yoyo = PingPong,
    Incremental,  // every pass carries on from where the last ended
};

class Tween {
public:
    Tween() = default;
    Tween(TweenManager* manager, int id) : manager(manager), id(id) {}

    // ---- starters -------------------------------------------------------------------------
    // Values handed to a callback each step. The owner (an object or a component, may be null)
    // ends the tween when it is destroyed and is what Cancel(object) matches.
    static Tween Value(Object* owner, float from, float to, float time, std::function<void(float)> onValue);
    static Tween Value(Object* owner, const glm::vec3& from, const glm::vec3& to, float time,
                       std::function<void(const glm::vec3&)> onValue);
    static Tween Value(Object* owner, const glm::vec4& from, const glm::vec4& to, float time,
                       std::function<void(const glm::vec4&)> onValue);
    // Any property through a getter (read once, at the start) and a setter.
    static Tween To(Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float time);
    static Tween To(Object* owner, std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                    const glm::vec3& to, float time);
    static Tween To(Object* owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                    const glm::vec4& to, float time);

    // Position, all axes or one (axis 0, 1, 2 for x, y, z), in the parent's space or the world's.
    static Tween MoveLocal(GameObject* target, const glm::vec3& to, float time);
    static Tween MoveLocalX(GameObject* target, float to, float time) {
        return MoveLocalAxis(target, 0, to, time);
    }
    static Tween MoveLocalY(GameObject* target, float to, float time) {
        return MoveLocalAxis(target, 1, to, time);
    }
    static Tween MoveLocalZ(GameObject* target, float to, float time) {
        return MoveLocalAxis(target, 2, to, time);
    }
    static Tween MoveLocalAxis(GameObject* target, int axis, float to, float time);
    static Tween Move(GameObject* target, const glm::vec3& to, float time);
    static Tween MoveX(GameObject* target, float to, float time) { return MoveAxis(target, 0, to, time); }
    static Tween MoveY(GameObject* target, float to, float time) { return MoveAxis(target, 1, to, time); }
    static Tween MoveZ(GameObject* target, float to, float time) { return MoveAxis(target, 2, to, time); }
    static Tween MoveAxis(GameObject* target, int axis, float to, float time);
    // Along a Bézier path at even speed, in world space or the parent's.
    static Tween MovePath(GameObject* target, BezierPath path, float time);
    static Tween MovePathLocal(GameObject* target, BezierPath path, float time);

    // Local Euler angles (degrees), each component interpolated on its own from the current
    // angles, so a target of 1080 makes three whole turns.
    static Tween RotateLocal(GameObject* target, const glm::vec3& eulerDegrees, float time);
    // A turn by `degrees` about an axis of the object's own space, added to its rotation at the
    // start; with LoopType::Incremental it keeps spinning.
    static Tween RotateAround(GameObject* target, const glm::vec3& axis, float degrees, float time);

    static Tween ScaleLocal(GameObject* target, const glm::vec3& to, float time);
    // A damped wobble of the local scale about its start, `punch` at its widest, ending exactly
    // where it began.
    static Tween PunchScale(GameObject* target, const glm::vec3& punch, float time);

    // Colour or alpha of every Tintable component on the object, or on it and its descendants
    // (inactive ones too). Each keeps its own start; an alpha tween keeps each one's colour.
    static Tween Color(GameObject* target, const glm::vec4& to, float time, bool includeChildren = false);
    static Tween Alpha(GameObject* target, float to, float time, bool includeChildren = false);
    // One Tintable component (an image, a canvas group); cancelled by the component or its object.
    static Tween Color(Tintable& target, const glm::vec4& to, float time);
    static Tween Alpha(Tintable& target, float to, float time);

    // ---- control (current world's manager) ------------------------------------------------
    // A cancelled tween stops where it is and never calls its completion.
    static bool Cancel(int id);
    // Every tween whose target or owner is this object; returns how many.
    static int Cancel(const Object& object);
    static bool IsTweening(const Object& object);
    static bool IsTweening(int id);
    // A paused tween holds where it is (its delay too) until resumed, then goes on from there.
    static bool Pause(int id);
    static int Pause(const Object& object);  // by target or owner; returns how many
    static bool Resume(int id);
    static int Resume(const Object& object);
    static bool IsPaused(int id);

    // ---- options of the tween just started ------------------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // passes: how many passes in all (1 plays once, 0 counts as 1), or -1 without end.
    Tween& SetLoops(int passes, LoopType type = LoopType::Restart);
    // Called after each step's write, and once after the last one, before the completion.
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    // Binds the tween to one more object (usually a component): its destruction ends the
    // tween, and Cancel(owner) matches it.
    Tween& SetOwner(Object& owner);

    // Never 0 for a started tween.
    int Id() const { return id; }
    bool Valid() const { return id != 0; }

private:
    TweenState* State() const;

    TweenManager* manager = nullptr;
    int id = 0;
};

}  // namespace engine

#pragma once
// One running tween as the manager keeps it. Only the tween module reads these; game code
// holds the id.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/BezierPath.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;
class Tintable;

enum class TweenKind {
    Custom,
    MoveLocal,
    MoveWorld,
    PathLocal,
    PathWorld,
    Euler,
    RotateAround,
    Scale,
    Punch,
    Tint
};

struct TweenState {
    // One colour target of a colour or alpha tween, with its colour when the tween began.
    struct TintSlot {
        Ref<Component> component;
        Tintable* tintable = nullptr;
        glm::vec4 start{1.0f};
    };

    int id = 0;
    TweenKind kind = TweenKind::Custom;

    // What the tween lives and dies with. Either may be unset (hasObject / hasOwner false).
    Ref<GameObject> object;
    Ref<Object> owner;
    bool hasObject = false;
    bool hasOwner = false;

    float duration = 0.0f;
    float delayLeft = 0.0f;
    float passTime = 0.0f;
    Ease ease = Ease::Linear;
    int loops = 1;  // passes in all; -1 without end
    LoopType loopType = LoopType::Restart;
    int passesDone = 0;
    bool begun = false;
    bool done = false;    // finished, cancelled, failed or orphaned: dropped at the end of the step
    bool paused = false;  // held where it is (delay included) until resumed

    // Per kind: the interpolated value runs from `from` to `to` (plus `offset` for incremental
    // passes). Kinds that walk a fraction (path, punch, tint) use 0..1.
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
    glm::vec4 offset{0.0f};
    int axis = -1;                       // moves: -1 all axes, else 0..2
    bool alphaOnly = false;              // tint
    bool includeChildren = false;        // tint
    glm::vec4 tintTarget{1.0f};          // tint
    glm::vec3 vector{0.0f};              // rotate-around axis, punch amount
    glm::vec3 baseScale{1.0f};           // punch
    glm::quat baseRotation{1, 0, 0, 0};  // rotate-around
    std::shared_ptr<const BezierPath> path;
    std::vector<TintSlot> tints;

    std::function<glm::vec4()> get;             // custom: read once at the start (optional)
    std::function<void(const glm::vec4&)> set;  // custom: the per-step write
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::string label;  // names the tween in log lines ("tween 7 (MoveLocal) of /Room/Box")

    bool Alive() const;
    // The fraction kinds ignore incremental offsets.
    bool WalksFraction() const {
        return kind == TweenKind::PathLocal || kind == TweenKind::PathWorld || kind == TweenKind::Punch ||
               kind == TweenKind::Tint;
    }
};

}  // namespace engine

/*
 * Drives an object along rails in three stages: a press records the grab, Update turns the pointer
 * into a target on a rail and smooths the object toward it, and a release may move that target to
 * a rail end. The `active` flag on the rails links the stages: it is refreshed from the object's
 * position at the press and after each smoothing step, and both the pull and the snap look only at
 * active rails. A tap nudge takes the object away from Update for its duration, using `doUpdate`
 * and `reacting`.
 */
#include "framework/DragObject.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/Line.h"

namespace game {

namespace {
// A rail further than this from the wanted point never pulls it.
constexpr float kPullReach = 100.0f;
}  // namespace

// The pointer leads into `lines`, so it must not be kept across SetLines.
const Line* DragObject::closestLine() const {
    return closestIndex >= 0 && closestIndex < static_cast<int>(lines.size())
               ? &lines[static_cast<size_t>(closestIndex)]
               : nullptr;
}

void DragObject::Init() {
    BaseComponent::Init();
    for (Line& line : lines) line.Init();
    // The target starts where the object stands, so the smoothing has nothing to pull it toward
    // before the first drag.
    targetPosition = transform().position();
    inited = true;
}

void DragObject::SetLines(std::vector<Line> newLines) {
    lines = std::move(newLines);
    for (Line& line : lines) line.Init();
    // The old index referred to the replaced list and could name an unrelated rail in the new one.
    closestIndex = -1;
}

void DragObject::PutOnLine(int index, bool onEnd) {
    if (index < 0 || index >= static_cast<int>(lines.size())) return;
    Line& line = lines[static_cast<size_t>(index)];
    line.UpdateLinePoints();
    SetAtPosition(onEnd ? line.end() : line.start());
    line.active = true;
}

// Target and velocity are reset with the position; otherwise the next smoothing step could carry
// the object back toward its old target.
void DragObject::SetAtPosition(const glm::vec3& position) {
    transform().SetPosition(position);
    targetPosition = position;
    velocity = glm::vec3(0.0f);
}

glm::vec3 DragObject::PointerPointAt(float depth) const {
    const engine::Camera* cam = camera ? camera.Get() : engine::Camera::main();
    // With no camera the object's own position stands in, so the grab offset becomes zero and the
    // drag leaves the object in place.
    if (!cam) return transform().position();
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    return cam->ScreenToWorldPoint(pointer.x, pointer.y, depth);
}

// Several rails can be active at once, which is what lets the object change rails at a crossing:
// with threshold 0.2, rails 0.05 and 0.15 away are both active, and one 0.3 away is not.
void DragObject::EvaluateActiveLines(const glm::vec3& position) {
    for (Line& line : lines) line.active = glm::length(line.GetPoint(position) - position) <= threshold;
}

glm::vec3 DragObject::PullOntoLine(const glm::vec3& wanted) {
    int best = -1;
    float bestDistance = kPullReach;
    glm::vec3 bestPoint = wanted;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].active) continue;
        const glm::vec3 point = lines[i].GetPoint(wanted);
        const float d = glm::length(point - wanted);
        // Strictly less, so of two equally near rails the one with the lower index wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
            bestPoint = point;
        }
    }
    // With no active rail in reach the object follows the pointer freely, and closestIndex keeps
    // the last rail used.
    if (best < 0) return wanted;
    closestIndex = best;
    return bestPoint;
}

void DragObject::OnPointerDown(const engine::PointerEvent&) { OnPress(); }

void DragObject::OnPointerUp(const engine::PointerEvent&) { OnRelease(); }

void DragObject::OnPress() {
    if (reacting) return;
    // The rail points are refreshed first because EvaluateActiveLines below measures against them.
    for (Line& line : lines) line.UpdateLinePoints();
    const engine::Camera* cam = camera ? camera.Get() : engine::Camera::main();
    const glm::vec3 position = transform().position();
    if (cam) screenPoint = cam->WorldToScreenPoint(position);
    // Keeps the gap between the object and the grabbed point, so the object does not jump to the
    // pointer on a press off its centre.
    offset = position - PointerPointAt(screenPoint.z);
    dragging = true;
    moved = false;
    EvaluateActiveLines(position);
    DispatchEvent(ComponentEventType::Start);
}

void DragObject::Update() {
    if (!inited || !doUpdate) return;
    engine::Transform& t = transform();
    if (dragging) {
        const glm::vec3 wanted = PointerPointAt(screenPoint.z) + offset;
        targetPosition = PullOntoLine(wanted);
        // Measured from the object to its target, in world units, so pointer movement that the
        // rail absorbs does not turn a tap into a drag.
        if (!moved && glm::length(targetPosition - t.position()) > 0.01f) moved = true;
        // The grab follows the rail, so the pointer leads the object from where it now is.
        if (const engine::Camera* cam = camera ? camera.Get() : engine::Camera::main())
            screenPoint = cam->WorldToScreenPoint(targetPosition);
        // Next frame's wanted point is therefore the present target plus the pointer's new
        // movement. Movement across the rail is dropped each frame instead of piling up and having
        // to be undone.
        offset = targetPosition - PointerPointAt(screenPoint.z);
        moving = true;
    }
    if (!dragging && !moving) return;
    t.SetPosition(engine::SmoothDamp(t.position(), targetPosition, velocity, easing,
                                     engine::Time::Current().deltaTime));
    // After a release the object keeps gliding until its speed falls to stopThreshold. Clearing
    // `moving` makes later frames return early, so Finish is sent once per glide.
    if (!dragging && glm::length(velocity) <= stopThreshold) {
        moving = false;
        DispatchEvent(ComponentEventType::Finish);
    }
    // Taken from the smoothed position, not the target: another rail becomes available only when
    // the object itself has come near it.
    EvaluateActiveLines(t.position());
}

void DragObject::OnRelease() {
    // Only the release of an accepted press (one not refused during a nudge) acts.
    if (!dragging) return;
    dragging = false;
    // With reactOnTap set, an unmoved release skips the snap and leaves the object to the nudge;
    // without it, even a plain tap snaps.
    if (snap && (moved || !reactOnTap)) DoSnap();
    if (reactOnTap && !moved && closestLine()) Nudge();
    DispatchEvent(ComponentEventType::Stop);
}

// Distances are taken from the target, not from the object, which may still be trailing behind it.
// Ends more than 1000 units away are not considered.
void DragObject::DoSnap() {
    float best = 1000.0f;
    bool found = false;
    glm::vec3 chosen = targetPosition;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (!line.active) continue;
        // "At most the best so far": on equal distances the later candidate wins, and a
        // rail's end wins over its start.
        const float toStart = glm::length(line.start() - targetPosition);
        if (toStart <= best) {
            best = toStart;
            snapPoint = static_cast<int>(i) * 100;
            chosen = line.start();
            found = true;
        }
        const float toEnd = glm::length(line.end() - targetPosition);
        if (toEnd <= best) {
            best = toEnd;
            // For example, the rail at index 2 reports 200 for its start and 201 for its end.
            snapPoint = static_cast<int>(i) * 100 + 1;
            chosen = line.end();
            found = true;
        }
    }
    if (found) targetPosition = chosen;
    DispatchEvent(ComponentEventType::Snap, Payload(snapPoint));
}

void DragObject::Nudge() {
    const Line* line = closestLine();
    if (reacting || !line) return;
    // Update must stand still during the nudge, or its smoothing would write the position against
    // the tween. `reacting` also refuses presses until `finish` restores both flags.
    doUpdate = false;
    reacting = true;
    engine::GameObject* object = &gameObject();
    tapStartPosition = object->transform().position();
    const bool nearerEnd =
        glm::length(line->end() - tapStartPosition) < glm::length(line->start() - tapStartPosition);
    // The goal lies a fifth of the rail in from the nearer end. On a rail from x 0 to x 10, an
    // object at 9 heads for 8 and an object at 1 heads for 2.
    tapEndPosition = engine::Lerp(line->start(), line->end(), nearerEnd ? 0.8f : 0.2f);

    auto finish = [this] {
        reacting = false;
        doUpdate = true;
    };
    const int out =
        engine::Tween::Move(object, tapEndPosition, nudgeTime).SetEase(engine::Ease::OutCubic).Id();
    engine::World* world = engine::World::Current();
    // Without a tween or a world nothing would call `finish` later, and the object would stay
    // frozen and refuse presses.
    if (out == 0 || !world) {
        finish();
        return;
    }
    // Halfway out the way back takes over, so the object is home again at nudgeTime.
    world->scheduler.Invoke(*this, "NudgeBack", nudgeTime * 0.5f, [this, object, out, finish] {
        // The outward tween is cut at 0.1 s of its 0.2 s. OutCubic has covered 1 - 0.5^3 = 87.5%
        // of the way by then, so the object turns back just short of tapEndPosition.
        engine::Tween::Cancel(out);
        const engine::Tween back = engine::Tween::Move(object, tapStartPosition, nudgeTime * 0.5f)
                                       .SetEase(engine::Ease::InCubic)
                                       .OnComplete(finish);
        if (!back.Valid()) finish();
    });
}

// ---- registration ------------------------------------------------------------------------

void RegisterDragObject() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DragObject>("DragObject")
        .Inherit("BaseComponent")
        .Field("lines", &DragObject::lines)
        .Field("easing", &DragObject::easing)
        .Field("threshold", &DragObject::threshold)
        .Field("stopThreshold", &DragObject::stopThreshold)
        .Field("snap", &DragObject::snap)
        .Field("reactOnTap", &DragObject::reactOnTap)
        .Field("snapPoint", &DragObject::snapPoint);
}

}  // namespace game

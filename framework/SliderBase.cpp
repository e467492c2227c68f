/*
 * Moves an object along a segment in two stages: a drag turns the pointer into progress and
 * targetPosition, then Update glides the object to that target and derives currentProgress from
 * where it really is. A press records the depth and offset the drag needs, and a release leads to
 * a snap, a tap reaction or just Stop. During a tap reaction doUpdate is false, so the tween alone
 * moves the object, and CompleteTapReaction must run to hand control back to Update. The virtual
 * hooks let a variant change single steps of this path.
 */
#include "framework/SliderBase.h"

#include <cmath>

#include "core/Haptics.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"

namespace game {

void SliderBase::OnLoaded() {
    const engine::Scene* scene = gameObject().scene();
    const std::string where = std::string(KindName()) + " on " +
                              (scene ? "scene " + scene->name() + " " : std::string()) + gameObject().Path();
    if (startPosition == endPosition)
        engine::Log::Error(where + ": startPosition and endPosition are the same point; progress stays 0");
    if (splitSnap && splitParts < 2)
        engine::Log::Error(where + ": splitSnap needs splitParts of at least 2, got " +
                           std::to_string(splitParts) + "; the authored snapPositions are kept");
}

void SliderBase::Init() {
    BaseComponent::Init();
    // The target starts at the object's present place, so the glide has nothing to do until a
    // drag, a snap or content moves the target.
    targetPosition = transform().localPosition();
    direction = endPosition - startPosition;
    distance = glm::length(direction);
    if (splitSnap) {
        if (splitParts >= 2) {
            snapPositions.assign(static_cast<size_t>(splitParts), 0.0f);
            // Both ends are included, hence the division by one less than the count: 5 parts give
            // a step of 0.25 and the entries 0, 0.25, 0.5, 0.75 and 1. A count of 1 would divide
            // by zero, which the check above keeps out.
            const float step = 1.0f / static_cast<float>(splitParts - 1);
            for (int i = 0; i < splitParts; ++i)
                snapPositions[static_cast<size_t>(i)] = static_cast<float>(i) * step;
        } else {
            engine::Log::WarnOnce("splitParts " + gameObject().Path(),
                                  std::string(KindName()) + " " + gameObject().Path() +
                                      ": splitParts below 2; the authored snap positions are kept");
        }
    }
    UpdateValue();
}

void SliderBase::UpdateValue(bool) {
    // With minValue 0 and maxValue 10, progress 0.25 gives 2.5. Progress beyond 0..1 is held at
    // the ends of the range.
    value = engine::Clamp(minValue + (maxValue - minValue) * progress, minValue, maxValue);
}

void SliderBase::OnEnabled(bool flag) {
    BaseComponent::OnEnabled(flag);
    // Dropping the drag here also means that the later pointer release returns early in OnRelease,
    // without a snap or Stop.
    if (!flag) dragging = false;
}

void SliderBase::Finish() {
    transform().SetLocalPosition(targetPosition);
    // SmoothDamp carries velocity from frame to frame; left over, it would push the object off the
    // target it was just placed on.
    velocity = glm::vec3(0.0f);
}

void SliderBase::SetPositionFromProgress(bool instant) {
    // Without instant only the target moves, and Update glides the object there. In both cases
    // currentProgress follows at the next Update that runs.
    targetPosition = PointAt(progress);
    if (instant) {
        transform().SetLocalPosition(targetPosition);
        velocity = glm::vec3(0.0f);
    }
}

void SliderBase::ResetPosition(bool stopDragging) {
    dragging = !stopDragging;
    transform().SetLocalPosition(startPosition);
    value = 0.0f;
}

void SliderBase::PlaySound(const std::string& name) {
    if (name.empty() || SoundEngine::SoundIsPlaying(name)) return;
    SoundEngine::PlaySound(name, 1.0f, 0.0f);
}

glm::vec3 SliderBase::PointerPoint() const {
    const engine::Camera* main = engine::Camera::main();
    if (!main) return transform().position();
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    // The pointer has no depth of its own, so it borrows the object's screen depth taken at the
    // press. The result goes into the parent's space because the segment and localPosition are
    // given there.
    const glm::vec3 world = main->ScreenToWorldPoint(pointer.x, pointer.y, screenPosition.z);
    const engine::Transform* parent = transform().parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

void SliderBase::OnPointerDown(const engine::PointerEvent&) { OnPress(); }

void SliderBase::OnPointerUp(const engine::PointerEvent&) { OnRelease(); }

void SliderBase::OnPress() {
    if (!isEnabled || !isActivated) return;
    const LevelServices* level = LevelServices::Current();
    if (!level || level->IsPointerOverUIObject()) return;
    if (reacting) {
        if (RefusesPressWhileReacting()) return;
        // The tween is cancelled first so that it cannot go on moving the object; completing the
        // reaction then restores smoothing, sends Tap and may snap before the new press begins.
        engine::Tween::Cancel(gameObject());
        CompleteTapReaction();
    }
    if (StartsBeforeDrag()) DispatchEvent(ComponentEventType::Start);
    dragging = true;
    moved = false;
    // Movement is measured from the progress at the press, so a release without enough travel
    // counts as a tap.
    movementReference = progress;
    PlaySound(startSound);
    doUpdate = true;
    // The tap reaction sets smoothing to 0, and this brings the saved value back. A slider
    // authored with 0 stays at 0, as savedSmoothing is then 0 too.
    if (smoothing == 0.0f) smoothing = savedSmoothing;
    engine::Tween::Cancel(gameObject());
    if (const engine::Camera* main = engine::Camera::main())
        screenPosition = main->WorldToScreenPoint(transform().position());
    // PointerPoint reads screenPosition.z, so the depth must be taken before this line. The offset
    // keeps the grabbed spot under the finger; without it the object would jump its centre to the
    // pointer.
    offset = transform().localPosition() - PointerPoint();
    if (!StartsBeforeDrag()) DispatchEvent(ComponentEventType::Start);
}

void SliderBase::ApplyDragProgress(float a, float b) {
    progress = ProgressOf(a);
    // Distances have no sign, so a point before the start looks like one inside. On a segment of
    // length 10, a point 2 before the start has a = 2 and b = 12: progress would read 0.2, but b
    // above the length shows the overshoot and gives 0. A point 3 past the end has a = 13 and
    // progress 1.3, which becomes 1.
    if (a < b && b > distance) {
        progress = 0.0f;
        targetPosition = startPosition;
    } else if (a > b && progress > 1.0f) {
        progress = 1.0f;
        targetPosition = endPosition;
    }
}

void SliderBase::Update() {
    if (!initialised() || !doUpdate) return;
    if (dragging) {
        const glm::vec3 raw = PointerPoint() + offset;
        // The projection drops the sideways part of the pointer's motion but may land beyond
        // either end; ApplyDragProgress deals with that.
        targetPosition = startPosition + engine::Project(raw - startPosition, endPosition - startPosition);
        const float a = glm::length(targetPosition - startPosition);
        const float b = glm::length(targetPosition - endPosition);
        ApplyDragProgress(a, b);
        // The reference moves only when the threshold is passed, so slow drags add up: from 0.500,
        // a step to 0.508 does not count, but going on to 0.512 does.
        if (std::fabs(progress - movementReference) > progressTreshold) {
            movementReference = progress;
            moved = true;
        }
        UpdateValue();
        // This runs before the glide, so it judges sections by the currentProgress of the previous
        // update.
        Sections();
    }
    TieTargetToProgress();
    engine::Transform& t = transform();
    t.SetLocalPosition(engine::SmoothDamp(t.localPosition(), targetPosition, velocity, smoothing,
                                          engine::Time::Current().deltaTime));
    currentProgress = LimitProgress(ProgressOf(glm::length(t.localPosition() - startPosition)));
    // The event follows the object and not the pointer, so it keeps going out after release while
    // the glide still changes currentProgress.
    if (currentProgress != previousProgress) DispatchEvent(ComponentEventType::Update);
    previousProgress = currentProgress;
}

void SliderBase::Sections() {
    if (hapticsSections <= 0) return;
    const float s = 1.0f / static_cast<float>(hapticsSections);
    const int before = section;
    // The section moves by at most one per call. With 4 sections, a jump of currentProgress from 0
    // to 0.9 needs three calls to get from section 0 to 3, with a pulse at each. A place exactly
    // on a border keeps the present section, which avoids flicker there.
    if (currentProgress < s * static_cast<float>(section))
        --section;
    else if (currentProgress > s * static_cast<float>(section + 1))
        ++section;
    if (section == before) return;
    if (Haptics::enabled) Haptics::TriggerImpactMedium();
    PlaySound(sectorSound);
}

void SliderBase::OnRelease() {
    // Only the release of an accepted press counts: one whose press was refused (over the
    // interface, say) must not replay the last drag's stop, snap or tap.
    if (!dragging) return;
    dragging = false;
    if (!isEnabled) return;
    if (moved) {
        PlaySound(stopSound);
        // Snapping comes before Stop, so Stop handlers already read the snapped progress and
        // snapPosition.
        if (snap) DoSnap();
        DispatchEvent(ComponentEventType::Stop);
        return;
    }
    if (StopSoundOnEveryRelease()) PlaySound(stopSound);
    if (tapReact) OnTap();
    DispatchEvent(ComponentEventType::Stop);
}

void SliderBase::TapStep() {
    smoothing = 0.0f;
    const float length = glm::length(direction);
    // Update is paused during the reaction, so progress is read back from the tweened position to
    // keep value in step with what is shown.
    progress = currentProgress =
        length > 0.0f ? glm::length(transform().localPosition() - startPosition) / length : 0.0f;
    UpdateValue();
}

void SliderBase::OnTap() {
    if (!doUpdate) return;
    reacting = true;
    PlaySound(reactSound);
    doUpdate = false;
    // Saved before it is zeroed, since CompleteTapReaction restores smoothing from here.
    savedSmoothing = smoothing;
    smoothing = 0.0f;
    engine::Transform& t = transform();
    tapStartPosition = t.localPosition();
    tapStartScale = t.localScale();
    // The nudge points to the middle: with a reactionSize of 0.009, progress 0.8 goes to 0.791 and
    // 0.5 goes to 0.509. The clamp keeps a large nudge on the segment.
    const float p = engine::Clamp01(progress > 0.5f ? progress - reactionSize : progress + reactionSize);
    tapEndPosition = PointAt(p);

    engine::GameObject* object = &gameObject();
    engine::Tween out;
    if (isTapEffectScale) {
        // The scale variant has no update step, so progress and value stay unchanged while it
        // plays.
        out = engine::Tween::ScaleLocal(object, tapEndScale, reactionSpeed)
                  .SetEase(engine::Ease::OutBounce)
                  .OnComplete([this, object] {
                      const engine::Tween back =
                          engine::Tween::ScaleLocal(object, tapStartScale, reactionSpeed)
                              .SetEase(engine::Ease::InOutCubic)
                              .OnComplete([this] { CompleteTapReaction(); });
                      if (!back.Valid()) CompleteTapReaction();
                  });
    } else {
        out = engine::Tween::MoveLocal(object, tapEndPosition, reactionSpeed)
                  .SetEase(engine::Ease::OutCubic)
                  .OnUpdate([this] { TapStep(); })
                  .OnComplete([this, object] {
                      const engine::Tween back =
                          engine::Tween::MoveLocal(object, tapStartPosition, reactionSpeed)
                              .SetEase(engine::Ease::InCubic)
                              .OnUpdate([this] { TapStep(); })
                              .OnComplete([this] { CompleteTapReaction(); });
                      // If the way back cannot start, its completion would not come either, and
                      // doUpdate would stay false.
                      if (!back.Valid()) CompleteTapReaction();
                  });
    }
    // Without a tween service the reaction cannot play; it must not leave the slider frozen.
    if (!out.Valid()) CompleteTapReaction();
}

void SliderBase::CompleteTapReaction() {
    doUpdate = true;
    smoothing = savedSmoothing;
    // Tap handlers run with updating and smoothing restored but with reacting still true. A snap
    // follows them, so it works from any progress they have written.
    DispatchEvent(ComponentEventType::Tap);
    reacting = false;
    if (snap) DoSnap();
}

void SliderBase::DoSnap() {
    if (snapPositions.empty()) return;
    // Two is larger than the gap between two values in 0..1, so the first entry wins at the start.
    // With entries 0, 0.5 and 1, progress 0.7 picks index 1 at a gap of 0.2; on a tie the earlier
    // entry stays.
    float best = 2.0f;
    for (size_t i = 0; i < snapPositions.size(); ++i) {
        const float d = std::fabs(snapPositions[i] - progress);
        if (d < best) {
            best = d;
            snapPosition = static_cast<int>(i);
        }
    }
    // When no entry comes closer than the starting gap, snapPosition keeps its former value, which
    // need not be an index of the list.
    if (snapPosition < 0 || snapPosition >= static_cast<int>(snapPositions.size())) {
        engine::Log::WarnOnce("slider snap " + gameObject().Path(),
                              std::string(KindName()) + " " + gameObject().Path() + ": snapPosition " +
                                  std::to_string(snapPosition) + " is outside the snap list; no snap");
        return;
    }
    progress = snapPositions[static_cast<size_t>(snapPosition)];
    targetPosition = PointAt(progress);
    // The hook runs before the event so that Snap handlers see what the variant has updated.
    OnSnapped();
    DispatchEvent(ComponentEventType::Snap);
}

}  // namespace game

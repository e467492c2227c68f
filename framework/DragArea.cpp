/*
 * Reports a press, the frames after it and the release as Start, Update and Stop events. OnPress
 * opens the drag, DragUpdate runs from Update while isDragging holds, and OnRelease closes it. A
 * release that never counted as movement starts two chained tweens that send Tap deltas. Their id
 * stays in reactTweenId, so the next accepted press can stop them.
 */
#include "framework/DragArea.h"

#include "core/Haptics.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"

namespace game {

namespace {
glm::vec3 Pointer() { return glm::vec3(FrameworkServices::PointerPosition(), 0.0f); }
}  // namespace

bool DragArea::PointerOverInterface() const {
    if (const LevelServices* level = LevelServices::Current()) return level->IsPointerOverUIObject();
    return FrameworkServices::IsPointerOverCanvasLayer(FrameworkServices::PointerPosition());
}

void DragArea::OnPointerDown(const engine::PointerEvent&) { OnPress(); }

void DragArea::OnPointerUp(const engine::PointerEvent&) { OnRelease(); }

void DragArea::OnPress() {
    if (!isEnabled || !isActivated || PointerOverInterface()) return;
    CancelTapReaction();
    isDragging = true;
    moved = false;
    delta = glm::vec3(0.0f);
    startPosition = Pointer();
    DispatchEvent(ComponentEventType::Start, Payload(glm::vec3(0.0f)));
}

void DragArea::DragUpdate() {
    if (!isDragging) return;
    const glm::vec3 pointer = Pointer();
    delta = (pointer - startPosition) * sensitivity;
    // Restarting from the current pointer makes delta the step of one frame, not the distance
    // since the press: with sensitivity 0.5, pointer x going 100, 110, 130 sends 5 and then 10.
    startPosition = pointer;
    // With tapReact off, the first drag frame counts as movement even if the pointer stood still.
    // With it on, a single frame's step must reach the threshold; smaller steps are still sent but
    // do not add up toward it.
    if (!tapReact || glm::length(delta) >= tapReactThreshold) {
        const float now = static_cast<float>(engine::Time::Current().time);
        // The player's haptics switch rules here as it does for every other control.
        if (haptics && Haptics::enabled && now - lastHaptic > 1.0f) {
            Haptics::TriggerImpactMedium();
            lastHaptic = now;
        }
        moved = true;
    }
    DispatchEvent(ComponentEventType::Update, Payload(delta));
}

void DragArea::OnRelease() {
    // A release whose press was refused ends nothing and reports nothing.
    const bool wasDragging = isDragging;
    // Cleared before the tests below, so a release over the interface still ends the drag, though
    // without Stop.
    isDragging = false;
    if (!wasDragging || !isEnabled || !isActivated || PointerOverInterface()) return;
    if (!moved && tapReact) StartTapReaction();
    DispatchEvent(ComponentEventType::Stop, Payload(delta));
}

void DragArea::CancelTapReaction() {
    if (reactTweenId > 0) engine::Tween::Cancel(reactTweenId);
    reactTweenId = -1;
}

void DragArea::StartTapReaction() {
    CancelTapReaction();
    auto send = [this](float v) {
        delta = tapReactAxis * v;
        DispatchEvent(ComponentEventType::Tap, Payload(delta));
    };
    const engine::Tween rise =
        engine::Tween::Value(this, 0.0f, tapReactSize, tapReactSpeed, send)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, send] {
                const engine::Tween fall =
                    engine::Tween::Value(this, 0.0f, -tapReactSize, tapReactSpeed, send)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([this] { reactTweenId = -1; });
                // The id passes from the first half to the second, so CancelTapReaction stops
                // whichever is running.
                reactTweenId = fall.Valid() ? fall.Id() : -1;
            });
    reactTweenId = rise.Valid() ? rise.Id() : -1;
}

// ---- registration ------------------------------------------------------------------------

void RegisterDragArea() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // ---- drag surfaces, rails and free drag
    DragAreaFields(registry.Register<DragArea>("DragArea"));
}

}  // namespace game

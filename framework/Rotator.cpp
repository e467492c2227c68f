/*
 * Turns an object after the pointer's motion around its screen position. A press starts the drag,
 * Update moves targetAngle by the pointer's turn, and UpdateRotation eases currentAngle towards it
 * and writes the transform. Release may start a tap wobble or snap to a listed angle; both only
 * change targetAngle, so the same easing carries them out.
 */
#include "framework/Rotator.h"

#include <cmath>

#include "core/Haptics.h"
#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/FrameworkServices.h"
#include "framework/LevelServices.h"
#include "framework/RotatorSoundsController.h"

namespace game {

namespace {

std::string Where(const engine::Component& c, const char* type) {
    const engine::Scene* scene = c.gameObject().scene();
    return std::string(type) + " on " + (scene ? "scene " + scene->name() + " " : std::string()) +
           c.gameObject().Path();
}

}  // namespace

void Rotator::OnLoaded() {
    const std::string where = Where(*this, "Rotator");
    // Written as a negated comparison so that NaN is reported too. Nothing is corrected here;
    // SafeEasing applies the limit at each use.
    if (!(easing >= 1.0f))
        engine::Log::Error(where + ": easing must be at least 1, got " + std::to_string(easing) +
                           "; 1 is used");
    if (minAngle == maxAngle)
        engine::Log::Error(where + ": minAngle and maxAngle are both " + std::to_string(minAngle) +
                           "; progress stays 0");
    if (snap && snapAngles.empty())
        engine::Log::Error(where + ": snap is set but snapAngles is empty; it will not snap");
    if (axis == glm::vec3(0.0f)) engine::Log::Warning(where + ": axis is zero; the object will not turn");
}

void Rotator::Init() {
    BaseComponent::Init();
    value = targetAngle;
    TakeStartRotation();
    soundsController = engine::Ref<RotatorSoundsController>(GetComponent<RotatorSoundsController>());
}

void Rotator::TakeStartRotation() {
    // Takes the current turn back out of the pose, so that AngleAxis(currentAngle) times
    // startRotation gives the present rotation again. At 30 degrees it stores the pose turned back
    // by 30, and the next write doesn't jump.
    startRotation = glm::inverse(engine::AngleAxis(currentAngle, axis)) * transform().localRotation();
}

float Rotator::SafeEasing() const { return easing >= 1.0f ? easing : 1.0f; }

void Rotator::OnEnabled(bool flag) {
    BaseComponent::OnEnabled(flag);
    if (flag) return;
    // Ends a drag without a Stop event; the later pointer release finds dragging false and does
    // nothing.
    dragging = false;
    if (snap) Snap();
}

bool Rotator::CanPress() const {
    if (isBusy || isReacting || !isEnabled || !isActivated) return false;
    const LevelServices* level = LevelServices::Current();
    // Without level services no press is accepted.
    return level && !level->IsPointerOverUIObject();
}

float Rotator::PointerAngle() const {
    const glm::vec2 pointer = FrameworkServices::PointerPosition();
    return std::atan2(pointer.y - screenPosition.y, pointer.x - screenPosition.x) * engine::Rad2Deg;
}

void Rotator::OnPointerDown(const engine::PointerEvent&) { OnPress(); }

void Rotator::OnPointerUp(const engine::PointerEvent&) { OnRelease(); }

void Rotator::OnPress() {
    if (!CanPress()) return;
    // Taken anew at each press, so a rotation written from outside since the last one is kept.
    TakeStartRotation();
    if (engine::Camera* main = engine::Camera::main())
        screenPosition = main->WorldToScreenPoint(transform().position());
    // Must follow screenPosition, around which the angle is measured; otherwise the first frame of
    // the drag would see a false turn.
    lastPointerAngle = PointerAngle();
    dragging = true;
    moved = false;
    DispatchEvent(ComponentEventType::Start);
}

void Rotator::Update() {
    if (!initialised() || !doUpdate) return;
    delta = 0.0f;
    if (dragging) {
        const float angle = PointerAngle();
        // Wrapping keeps the step small where atan2 jumps: from 179 to -179 the raw difference is
        // 358, which becomes -2.
        float a = engine::WrapAngle180(lastPointerAngle - angle);  // clockwise motion is positive
        lastPointerAngle = angle;
        a *= sensitivity;
        // A maxDelta of 0 means no cap. Sensitivity has already been applied, so the cap limits
        // the scaled turn of one frame.
        if (maxDelta != 0.0f) a = engine::Clamp(a, -maxDelta, maxDelta);
        if (direction == RotatorDirection::Left && a > 0.0f) a = 0.0f;
        if (direction == RotatorDirection::Right && a < 0.0f) a = 0.0f;
        delta = a;
        targetAngle += reverse ? a : -a;
        // Judged on a single frame's turn and before the clamp, so pushing hard against a limit
        // still counts as a move and not as a tap.
        if (std::fabs(a) > reactionThreshold) moved = true;
        HandleHaptics();
        if (clamp) targetAngle = engine::Clamp(targetAngle, minAngle, maxAngle);
        value = targetAngle;
    }
    UpdateRotation();
}

void Rotator::RefreshProgress() {
    const float range = maxAngle - minAngle;
    // Measured from angle 0, not from minAngle: with limits 0 and 90, an angle of 45 gives 0.5.
    // The guard avoids dividing by zero when the limits are equal.
    progress = range != 0.0f ? std::fabs(targetAngle) / range : 0.0f;
    currentProgress = range != 0.0f ? std::fabs(currentAngle) / range : 0.0f;
}

void Rotator::UpdateRotation() {
    if (currentAngle != targetAngle) {
        // Covers a share of the remaining way each frame: from 0 to 10 with easing 2 it goes 5,
        // 7.5, 8.75. Closer than 0.1 it takes the target exactly, which the equality test above
        // needs in order to end the motion and let Finish be sent.
        float next = currentAngle + (targetAngle - currentAngle) / SafeEasing();
        if (std::fabs(targetAngle - next) < 0.1f) next = targetAngle;
        engine::Transform& t = transform();
        if (isMoveSpaceLocal)
            t.SetLocalRotation(t.localRotation() * engine::AngleAxis(next - currentAngle, axis));
        else
            t.SetLocalRotation(engine::AngleAxis(next, axis) * startRotation);
        currentAngle = next;
        if (dragging)
            if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnUpdate();
        isTargetReached = false;
        RefreshProgress();
        if (!isReacting) DispatchEvent(ComponentEventType::Update);
    } else if (!dragging && !isTargetReached && !isBusy) {
        isTargetReached = true;
        DispatchEvent(ComponentEventType::Finish);
    }
}

void Rotator::OnRelease() {
    if (!dragging) return;
    dragging = false;
    if (!moved) OnTap();
    if (snap) Snap();
    if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnRotStop();
    DispatchEvent(ComponentEventType::Stop);
}

void Rotator::OnTap() {
    if (!doUpdate || !canReactOnTap) return;
    canReactOnTap = false;
    // isBusy blocks new presses and holds back Finish, and isReacting silences Update events,
    // until finish clears both.
    isReacting = isBusy = true;
    if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnRotReact();
    auto finish = [this] {
        isReacting = isBusy = false;
        canReactOnTap = true;
    };
    auto write = [this](float v) { targetAngle = v; };
    const float from = targetAngle;
    const engine::Tween out =
        engine::Tween::Value(this, from, from + reactionSize, reactionSpeed * 0.5f, write)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this, write, finish] {
                // Starts from the target reached by the first half. With reactionSize 10 from 40,
                // the target goes to 50 and back to 40.
                const engine::Tween back = engine::Tween::Value(this, targetAngle, targetAngle - reactionSize,
                                                                reactionSpeed * 0.5f, write)
                                               .SetEase(engine::Ease::InCubic)
                                               .OnComplete(finish);
                if (!back.Valid()) finish();
            });
    // Without a tween service the wobble cannot play; the rotator must not stay busy for it.
    if (!out.Valid()) finish();
}

void Rotator::Snap() {
    const bool negative = targetAngle < 0.0f;
    // Negative angles use their own list if there is one. Its entries are positive sizes too,
    // since they are compared with the absolute angle.
    const std::vector<float>& list =
        negative && !negativeSnapAngles.empty() ? negativeSnapAngles : snapAngles;
    if (list.empty()) {
        engine::Log::WarnOnce(
            "Rotator snap " + gameObject().Path(),
            "Rotator " + gameObject().Path() + ": snap without snap angles; it stays where it is");
        return;
    }
    // Whole turns are left out for the choice but kept in the target: 370 with the list 0 and 90
    // gives 10, picks 0 and ends at 360. On a tie the earlier entry wins.
    float n = std::fmod(std::fabs(targetAngle), 360.0f);
    size_t best = 0;
    for (size_t i = 1; i < list.size(); ++i)
        if (std::fabs(list[i] - n) < std::fabs(list[best] - n)) best = i;
    float s = list[best];
    snapPosition = static_cast<int>(best);
    const float step = std::fmod(std::fabs(n - s), 360.0f);
    // Mirrors both values so that the direction comes out right: -80 with 90 chosen compares -80
    // to -90 and subtracts 10, ending at -90.
    if (negative) {
        n = -n;
        s = -s;
    }
    if (n < s)
        targetAngle += step;
    else
        targetAngle -= step;
    if (RotatorSoundsController* sounds = soundsController.Get()) sounds->OnRotSnap();
    if (isEnabled) DispatchEvent(ComponentEventType::Snap);
}

void Rotator::HandleHaptics() {
    if (!Haptics::enabled || hapticsSections <= 0) return;
    float range = std::fmod(std::fabs(maxAngle - minAngle), 360.0f);
    if (range == 0.0f || !clamp) range = 360.0f;
    // With limits 0 and 90 and 9 sections, each is 10 degrees wide, and passing 10 moves from
    // section 0 to 1 with one pulse. Each call moves by one section at most, so a larger jump is
    // caught up over later frames of the drag.
    const float size = range / static_cast<float>(hapticsSections);
    if (currentAngle < size * static_cast<float>(currentSection)) {
        --currentSection;
        Haptics::TriggerImpactMedium();
    } else if (currentAngle > size * static_cast<float>(currentSection + 1)) {
        ++currentSection;
        Haptics::TriggerImpactMedium();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterRotator() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The direction names are registered before the component, whose fields come from the shared
    // RotatorFields.
    engine::RegisterEnum<Rotator::RotatorDirection>({
        {"All", Rotator::RotatorDirection::All},
        {"Left", Rotator::RotatorDirection::Left},
        {"Right", Rotator::RotatorDirection::Right},
    });

    // ---- rotators
    RotatorFields(registry.Register<Rotator>("Rotator"));
}

}  // namespace game

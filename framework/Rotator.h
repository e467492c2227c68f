#pragma once
// Everything in a view the player turns by circling a finger around it: handles, wheels,
// dials, knobs, covers. The angle the pointer sweeps around the object's screen point moves a
// target angle; each frame the shown angle closes one `easing`-th of the gap and the object
// turns about `axis`. On release it can snap to a list of angles; a tap without movement
// plays a short wobble. Content reads its angles, snap index and progress in its event
// handlers and turns it by writing `targetAngle`.
//
// Authoring notes:
// - `direction` locks one turning sense of the *pointer step*: `Left` drops steps of
//   clockwise pointer motion, `Right` those of counter-clockwise motion. On this circling
//   rotator the target angle falls by the step (rises with `reverse`), so `Left` stops the
//   target from decreasing. The drag rotators (DragRotator, DragRotatorCustom) add their
//   step to the target instead, so there `Left` stops it from increasing. Same name,
//   opposite effect on the angle: pick the value per class.
// - `easing` is a per-frame divisor and must be at least 1; `minAngle` and `maxAngle` must
//   differ (progress is measured over that range); `snap` needs at least one snap angle.
//   The scene load reports each of these, and the rotator falls back to safe values.
// - `axis` is in the parent's space (the object's own with `isMoveSpaceLocal`) and must not
//   be zero.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/BaseComponent.h"

namespace game {

class RotatorSoundsController;

class Rotator : public BaseComponent {
public:
    enum class RotatorDirection { All = 0, Left = 1, Right = 2 };

    // Scene data.
    glm::vec3 axis{0.0f};
    RotatorDirection direction = RotatorDirection::All;  // see the authoring notes above
    float sensitivity = 1.0f;
    float maxDelta = 0.0f;  // largest step per frame, degrees; 0: no limit
    bool reverse = false;
    bool clamp = true;
    float minAngle = -10000.0f;
    float maxAngle = 10000.0f;
    float easing = 10.0f;
    bool isMoveSpaceLocal = false;
    bool snap = false;
    std::vector<float> snapAngles;          // magnitudes, for non-negative targets
    std::vector<float> negativeSnapAngles;  // magnitudes for negative targets; empty: snapAngles
    int snapPosition = 0;
    float targetAngle = 0.0f;
    float currentAngle = 0.0f;  // the angle of the authored pose
    bool canReactOnTap = true;
    float reactionSize = -20.0f;
    float reactionThreshold = 1.0f;
    int hapticsSections = 4;

    // Run-time state content reads.
    float delta = 0.0f;  // the last drag frame's step
    bool moved = false;
    bool dragging = false;
    bool isReacting = false;
    engine::Ref<RotatorSoundsController> soundsController;

    bool Moved() const { return moved; }
    bool IsBusy() const { return isBusy; }
    int CurrentSection() const { return currentSection; }

    void Init() override;
    void OnEnabled(bool flag) override;

    // Press and release as the player makes them.
    virtual void OnPress();
    virtual void OnRelease();

    void OnTap();
    void Snap();
    void UpdateRotation();
    void HandleHaptics();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;
    void OnLoaded() override;

    // Seconds of the whole tap wobble (two legs of half each).
    static constexpr float reactionSpeed = 0.2f;

protected:
    // Whether a press may start a drag now: no wobble, switched on, in a level, not over the
    // interface.
    bool CanPress() const;
    // The start rotation from the present pose and currentAngle.
    void TakeStartRotation();
    // easing as the per-frame step uses it: never below 1.
    float SafeEasing() const;

    glm::vec3 screenPosition{0.0f};
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float lastPointerAngle = 0.0f;
    bool isBusy = false;
    bool isTargetReached = true;
    int currentSection = 0;

private:
    float PointerAngle() const;
    void RefreshProgress();
};

}  // namespace game

#pragma once
// What the two sliders share: the object glides along a segment from `startPosition` to
// `endPosition` (local positions in its parent's space) after a target that follows the
// pointer projected onto the segment; its place along the segment is a progress 0..1 mapped
// to `value`. On release it can snap to a list of progress values; a tap without movement
// nudges it toward the middle of the segment (or bounces its scale) and then reports Tap.
// Sections of the segment give haptic pulses and a sound.
//
// Slider and SliderCustom derive from this and differ only where their hooks say; neither is
// the other, so content that asks an object for a Slider never gets a SliderCustom.
//
// Authoring notes: the two ends must differ; with `splitSnap`, `splitParts` is at least 2.
// The scene load reports both, and the slider then stays put (progress 0) or keeps the
// authored snap list.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "framework/BaseComponent.h"

namespace game {

class SliderBase : public BaseComponent {
public:
    // Scene data.
    glm::vec3 startPosition{0.0f};
    glm::vec3 endPosition{0.0f};
    glm::vec3 targetPosition{0.0f};
    float smoothing = 0.1f;  // seconds of the glide; 0 moves at once
    bool snap = false;
    bool splitSnap = false;
    int splitParts = 2;
    std::vector<float> snapPositions;
    int snapPosition = 0;
    bool tapReact = true;
    bool isTapEffectScale = false;
    float reactionSize = 0.009f;  // the nudge, in progress
    glm::vec3 tapEndScale{1.0f};
    int hapticsSections = 3;
    std::string startSound;
    std::string sectorSound;
    std::string stopSound;
    std::string reactSound;

    // Run-time state content reads.
    glm::vec3 direction{0.0f};  // endPosition - startPosition, set at Init
    glm::vec3 tapStartPosition{0.0f};
    glm::vec3 tapEndPosition{0.0f};
    glm::vec3 tapStartScale{1.0f};
    bool moved = false;
    bool reacting = false;

    bool IsDragging() const { return dragging; }
    int CurrentSection() const { return section; }

    void Init() override;
    void OnEnabled(bool flag) override;
    // The object jumps to its target and the glide stops.
    void Finish() override;

    void SetPositionFromProgress(bool instant);
    // Recomputes value from progress; sends nothing.
    void UpdateValue(bool dispatch = false);
    // Puts the object at startPosition at once; target and progress stay as they are. With
    // stopDragging false the slider follows the pointer without a press (nothing calls it so).
    void ResetPosition(bool stopDragging);
    void OnTap();
    void DoSnap();
    // Plays the sound at full volume when it is named and not already playing.
    static void PlaySound(const std::string& name);

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;
    void OnLoaded() override;

    // Seconds of each leg of the tap reaction.
    static constexpr float reactionSpeed = 0.2f;
    // The progress a drag must move by before it counts as movement.
    static constexpr float progressTreshold = 0.01f;

protected:
    // ---- hooks of the variants
    virtual const char* KindName() const = 0;
    // A press refused only because the tap reaction runs (instead of completing it at once).
    virtual bool RefusesPressWhileReacting() const { return false; }
    // Start goes out before the drag begins and before the start sound.
    virtual bool StartsBeforeDrag() const { return false; }
    // The drag frame's progress from the distances to both ends (may place the target too).
    virtual void ApplyDragProgress(float a, float b);
    // Every frame, dragging or not, before the glide.
    virtual void TieTargetToProgress() {}
    // The reported place of the object along the segment.
    virtual float LimitProgress(float p) const { return p; }
    // The stop sound also after a release that did not move.
    virtual bool StopSoundOnEveryRelease() const { return false; }
    virtual void OnSnapped() {}

    // Length along the segment as progress; 0 on a segment without length.
    float ProgressOf(float length) const { return distance > 0.0f ? length / distance : 0.0f; }
    glm::vec3 PointAt(float p) const { return startPosition + (endPosition - startPosition) * p; }
    // Where the pointer lies at the press depth, in the parent's space.
    glm::vec3 PointerPoint() const;
    void CompleteTapReaction();
    void Sections();

    float distance = 0.0f;

private:
    void OnPress();
    void OnRelease();
    void TapStep();

    bool dragging = false;
    glm::vec3 offset{0.0f};
    glm::vec3 screenPosition{0.0f};
    glm::vec3 velocity{0.0f};
    float movementReference = 0.0f;
    float savedSmoothing = 0.0f;
    float previousProgress = 0.0f;
    int section = 0;
};

}  // namespace game

#pragma once
// A rotator the player turns by a straight drag instead of a circling one: sideways, up and
// down, or a mix (`xToY`). Easing, clamp, direction lock, snap, wobble, haptic sectors, the
// sound companion and the events are the rotator's.
//
// Authoring note: here the drag step is *added* to the target angle, so `Left` (which drops
// positive steps, a rightward or upward drag) keeps the target from increasing, and `Right`
// keeps it from decreasing: the opposite effect on the angle of the same value on a circling
// Rotator. `maxDelta` has no effect on drag rotators.
#include <glm/glm.hpp>

#include "framework/Rotator.h"

namespace game {

class DragRotator : public Rotator {
public:
    // Scene data: 0 turns by horizontal drag only, 1 by vertical only, between a weighted sum.
    float xToY = 0.0f;

    void Init() override;
    void OnPress() override;
    // Runs whatever doUpdate is: a disabled drag rotator that keeps a drag still turns.
    void Update() override;

    float QualityMultiplier() const { return qualityMultiplier; }

protected:
    glm::vec3 startPosition{0.0f};
    glm::vec3 dragDelta{0.0f};
    float qualityMultiplier = 1.0f;
};

}  // namespace game

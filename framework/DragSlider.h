#pragma once
// A drag area that also eases its own object toward a target inside a box and reports Finish
// in every frame it rests there. The box corners may be authored in either order per axis.
#include <glm/glm.hpp>

#include "framework/DragArea.h"

namespace game {

class DragSlider : public DragArea {
public:
    // Scene data (local positions).
    glm::vec3 startPos{0.0f};  // one corner of the box the target may lie in
    glm::vec3 endPos{0.0f};    // the opposite corner
    glm::vec3 targetPosition{0.0f};
    glm::vec3 currentPosition{0.0f};
    float easing = 6.0f;  // per-frame divisor, at least 1

    // The target becomes the position held inside the box, axis by axis.
    void SetTargetPosition(const glm::vec3& position);

    void DragUpdate() override;
    void OnLoaded() override;
};

}  // namespace game

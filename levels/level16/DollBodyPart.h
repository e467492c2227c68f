#pragma once
// One limb of the winding doll: folded by rotDistance degrees about its local x when the doll
// starts, and unfolded back to its authored pose as the key is wound.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class DollBodyPart : public engine::Component {
public:
    // Scene data.
    float rotDistance = 0.0f;  // degrees folded about the local x axis

    // The folded local rotation (Euler degrees), taken when the limb starts.
    glm::vec3 startRot{0.0f};

    void Start() override;
    // 0: folded; 1: back in the authored pose.
    void UpdateRot(float progress);

private:
    bool folded = false;
    void Fold();
};

}  // namespace game

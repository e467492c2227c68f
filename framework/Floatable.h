#pragma once
// Makes an object appear with a pop, then bob up and down and spin for as long as it lives,
// like a key hovering in the air. Started only by authored content (an animation event or a
// control binding) through Activate.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class Floatable : public engine::Component {
public:
    // Scene data.
    glm::vec3 rotationAxis{0.0f, 1.0f, 0.0f};  // local
    bool scaleOnShow = true;

    // The scale recorded at the pop.
    glm::vec3 startScale{1.0f};

    void Activate();
    void OnDestroy() override;

    static constexpr float popTime = 0.15f;
    static constexpr float punchTime = 0.5f;
    static constexpr float punchFactor = 1.7f;  // the swell heads toward this times startScale
    static constexpr float bobHeight = 0.15f;
    static constexpr float bobTime = 1.0f;   // each way
    static constexpr float spinTime = 2.0f;  // per full turn
};

}  // namespace game

#pragma once
// A pin of the press head that follows the first digit slider, carrying its rings and plates
// from their start pose to their end pose.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class PressPin : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> endPosTransform;  // optional: the pin's end position
    std::vector<engine::Ref<engine::GameObject>> connectedElements;
    std::vector<engine::Ref<engine::GameObject>> connectedElementsEndState;  // one end pose each
    glm::vec3 endPos{0.0f};

    // Run-time state, taken when the pin starts.
    glm::vec3 startPos{0.0f};
    std::vector<glm::vec3> connectedElementsStartPos, connectedElementsEndPos;
    std::vector<glm::vec3> connectedElementsStartRot, connectedElementsEndRot;
    bool posesKnown = false;

    // Places the pin and its elements for a slider progress in [0, 1].
    void UpdatePosition(float progress);
    void Start() override;

private:
    void TakePoses();
};

}  // namespace game

#pragma once
// Decoration: keeps its object facing its parent's position, every frame.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

class LookAtPoint : public engine::Component {
public:
    glm::vec3 lookAtPoint{0.0f};  // the parent's position as of the last frame

    void Update() override;
};

}  // namespace game

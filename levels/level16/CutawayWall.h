#pragma once
// A wall of the room that hides itself while the camera is behind it, so the orbiting camera
// always looks into the room over the walls between it and the middle, as into a doll's house.
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class CutawayWall : public engine::Component {
public:
    // Scene data: the wall's side facing into the room, in its own axes, and what is built
    // into the wall and goes with it (a door and its frame).
    glm::vec3 inward{0.0f, 0.0f, -1.0f};
    std::vector<engine::Ref<engine::GameObject>> attached;

    // Whether the wall is drawn now.
    bool Shown() const { return shown; }

    void LateUpdate() override;

private:
    bool shown = true;
};

}  // namespace game

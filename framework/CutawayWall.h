#pragma once
// A wall of the room that hides itself while the camera is behind it, so the orbiting camera
// always looks into the room over the walls between it and the middle, as into a doll's house.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/MeshRenderer.h"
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

    void Start() override;
    void LateUpdate() override;

private:
    // The wall's meshes and those of what is built into it, gathered once: the wall's parts do
    // not change during play, and looking them up each frame cost more than the rest of it.
    void GatherMeshes();

    bool shown = true;
    bool gathered = false;
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
};

}  // namespace game

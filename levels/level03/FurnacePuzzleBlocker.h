#pragma once
// The gate of one furnace outlet: raised it closes the outlet, lowered it lets a tile stand
// there. The initial blocker is down from the start and never rises.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class FurnacePuzzleBlocker : public engine::Component {
public:
    // Scene data.
    bool isLowered = false;
    bool isInitialBlocker = false;
    bool hasTile = false;
    glm::vec4 activeColor{0.8f, 0.25f, 0.15f, 1.0f};    // raised
    glm::vec4 inactiveColor{0.3f, 0.75f, 0.35f, 1.0f};  // lowered
    engine::Ref<engine::MeshRenderer> rend;

    void Lower();
    void Lift();

    // Where the blocker stands, in its parent's z.
    static constexpr float RaisedZ = 0.185f;
    static constexpr float LoweredZ = 0.0f;
    static constexpr float MoveTime = 0.25f;

private:
    void ChangeColor(const glm::vec4& to);
    void MoveTo(float z);

    int colorTween = 0;
    int moveTween = 0;
};

}  // namespace game

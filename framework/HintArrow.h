#pragma once
// The arrow of the heads-up display that marks where the active hint wants the player to act.
// It follows a point in the room (through the main camera) or an element of the display, every
// frame after the updates, and never leaves the screen: a target beyond an edge, or behind the
// camera, is marked on the border in its direction.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class HintArrow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // what the arrow marks
    bool targetIsUI = false;                 // the target is an element of the display
    bool active = false;                     // the arrow follows its target

    // Marks a target and places the arrow at once.
    void Show(engine::GameObject* newTarget, bool isUI);
    // Forgets the target and stops following.
    void Hide();
    // Where the arrow goes for the current target (screen pixels), or none without one.
    bool TargetScreenPoint(glm::vec2& out) const;
    void UpdatePosition();

    // The screen point of a world point as the arrow marks it: its projection clamped to the
    // screen, or for a point behind the camera the border point in its direction.
    static glm::vec2 MarkWorldPoint(const glm::vec3& world);

    void LateUpdate() override;
};

}  // namespace game

#pragma once
// One button of the maze inside the ship: an arrow that moves the ball one room, or the button
// that puts the ball back at the start. A press dips the button and hands it to the maze; a
// press while it is still dipping is ignored.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class ShipControl : public engine::Component, public IPuzzlePart {
public:
    // Scene data.
    bool isEnabled = true;
    engine::Ref<Puzzle> main;   // the maze, set by the maze at start-up
    glm::vec2 direction{0.0f};  // (1, 0), (-1, 0), (0, 1), (0, -1); (0, 0) restarts

    // Run-time state.
    bool busy = false;

    void Init(Puzzle* puzzle);
    void Enable(bool flag) { isEnabled = flag; }
    void PressComplete() { busy = false; }

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;

    static constexpr float PressedY = 0.0065f;  // the button's local y at the bottom of its dip
    static constexpr float PressLeg = 0.1f;     // seconds down, and as many back up
};

}  // namespace game

#pragma once
// The maze inside the ship: a ball sits in a 4 x 4 arrangement of rooms with walls between
// them, four arrow buttons move it one room at a time and a fifth puts it back at the start.
// Bringing it from the far corner to the goal corner solves the puzzle, and the level then
// opens the ship's deck. In AR the maze is left out and cannot be skipped.
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class ShipControl;

class ShipInnerView : public Puzzle {
public:
    static constexpr int GridSize = 7;
    // [y][x]: 1 is a wall, 0 open. Rooms are the cells with both coordinates even; a cell
    // between two rooms is the passage or the wall between them.
    static constexpr std::array<std::array<int, GridSize>, GridSize> grid{{
        {0, 1, 0, 0, 0, 0, 0},
        {0, 1, 0, 1, 1, 1, 0},
        {0, 1, 0, 0, 0, 1, 0},
        {0, 1, 1, 1, 0, 1, 0},
        {0, 0, 0, 1, 0, 1, 0},
        {0, 1, 1, 1, 0, 1, 0},
        {0, 0, 0, 0, 0, 1, 0},
    }};
    static constexpr glm::vec2 StartRoom{6.0f, 6.0f};

    // Scene data.
    std::vector<engine::Ref<ShipControl>> controls;
    engine::Ref<engine::GameObject> player;  // the ball
    float stepSize = 0.92f;                  // room spacing in the ball's local units

    // Run-time state.
    glm::vec3 targetPos{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec2 gridPosition = StartRoom;
    glm::vec3 initialPosition{0.0f};

    void Init() override;
    void ActivateARMode() override;
    void OnUpdate(IPuzzlePart* puzzlePart = nullptr) override;
    void OnComplete(const Payload& data = {}) override;
    void SkipPuzzle() override;

    // Moves the ball's cell by two when the cell next to it that way is open; false (nothing
    // changes) for a wall or the edge.
    bool CanMove(int dx, int dy);
    void RestartGame();

    void Update() override;

    static constexpr float SmoothTime = 0.1f;
};

}  // namespace game

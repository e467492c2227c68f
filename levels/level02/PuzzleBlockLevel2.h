#pragma once
// A block of the energy cube puzzle: it slides left and right along its row of the grid, as far
// as the free cells let it, and settles on the nearest cell when let go. It is a plain scene
// component with its own collider, so it reports to its puzzle itself (press and release).
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class EnergyCubePuzzle;

class PuzzleBlockLevel2 : public engine::Component, public IPuzzlePart {
public:
    // Scene data.
    glm::vec2 startPos{0.0f};                // starting column and row
    std::vector<glm::vec3> correctPosition;  // accepted end states: (column, row, direction)
    int direction = 0;                       // 0 or 1: turned half about its local z when 1
    float smoothing = 0.1f;                  // seconds of the glide to its cell
    bool isEnabled = true;

    // Run-time state.
    engine::Ref<EnergyCubePuzzle> main;
    glm::ivec2 tile{0};
    glm::ivec2 prevTile{-1};
    glm::vec3 position{0.0f};  // the world point the block heads for
    bool dragging = false;
    glm::vec3 offset{0.0f};
    glm::vec3 screenPoint{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec2 limits{0.0f};  // the world x range while dragging
    float targetX = 0.0f;    // where the finger holds it, world x

    // Remembers where the block stands; the puzzle places it on its start cell afterwards.
    void Init();
    // Puts the block on a cell: `point` is the cell's centre. Instant moves it there at once.
    void SetOnTile(int column, int row, const glm::vec3& point, bool instant, bool isTransported);
    void SwitchDirection();
    // Whether it stands in one of its accepted end states.
    bool InCorrectPosition() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Update() override;

private:
    glm::vec3 PointerPoint() const;
};

}  // namespace game

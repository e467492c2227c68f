#pragma once
// One fuse block of the reactor's fuse board: a shape of one to four cells that the player
// slides along one axis at a time into free cells. The board decides where it may go and
// where it lands; the block follows the pointer inside those limits and glides to its tile.
#include <array>
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class FusesPuzzleView;

class ElectricBlock : public engine::Component, public IPuzzlePart {
public:
    // Scene data.
    int type = 0;                        // shape 0..7 of the board's shape table
    glm::vec2 authoredTile{0.0f, 0.0f};  // "tile": where a block the board never moves lies
    float smoothing = 0.1f;

    // Run-time state.
    engine::Ref<FusesPuzzleView> main;
    glm::ivec2 tile{0, 0};
    glm::ivec2 prevTile{0, 0};
    glm::vec3 position{0.0f};  // the target local position
    glm::vec3 offset{0.0f};
    glm::vec3 velocity{0.0f};
    bool dragging = false;
    int direction = -1;  // -1 undecided, 0 x, 1 y
    // [0] largest x, [1] largest y, [2] smallest x, [3] smallest y (local positions).
    std::array<float, 4> limits{0.0f, 0.0f, 0.0f, 0.0f};
    bool updatePosition = true;
    bool canMove = true;
    bool isEnabled = true;
    bool placed = false;  // the board (or the scene's tile) has given it its place

    void SetLimits(const std::array<float, 4>& newLimits) { limits = newLimits; }
    void SetOnTile(glm::ivec2 newTile, const glm::vec3& tilePosition, bool instant);
    void Enable(bool flag) { isEnabled = flag; }
    // The tile and place the scene gave it (blocks the board never moves).
    void TakeAuthoredPlace();
    // The drag's axis once the pointer wants the block at `wanted`: it stays undecided (-1)
    // until the drag has gone AxisThreshold on one axis, then it is the axis gone further (y
    // on a tie).
    static int NextDirection(int direction, const glm::vec3& wanted, const glm::vec3& position);
    // The pointer 2 units in front of the main camera, in the block's parent space.
    glm::vec3 PointerInParent() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Start() override;
    void Update() override;

    // The drag's axis is chosen once the pointer has moved this far on one axis (local units).
    static constexpr float AxisThreshold = 0.1f;
    static constexpr float BlockZ = 0.13f;
};

}  // namespace game

#pragma once
// The sliding-block puzzle under the debris of level 2: blocks slide along two rows of six
// cells; the middle two columns belong to a transporter that serves one row at a time, and its
// button turns the blocks standing on it over to the other row (swapped and turned about).
// With every block in an accepted end state the holders fold away and the energy cube rises.
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace engine {
class GameObject;
}

namespace game {

class PuzzleBlockLevel2;
class Touchable;
class TransportMechanism2;

class EnergyCubePuzzle : public Puzzle {
public:
    static constexpr int Columns = 6;
    static constexpr int Rows = 2;
    enum Cell { Free = 0, Block = 1, Closed = 2 };
    using Grid = std::array<std::array<int, Rows>, Columns>;  // [column][row]

    // Scene data.
    engine::Ref<Touchable> button;
    engine::Ref<Touchable> cubePickup;
    glm::vec2 gridStart{1.827f, -0.249f};
    glm::vec2 gridSize{0.173f, 0.513f};
    std::vector<engine::Ref<PuzzleBlockLevel2>> blocks;
    std::vector<engine::Ref<engine::GameObject>> holders;  // 0-3 the fixed pairs, 4 the transporter
    engine::Ref<TransportMechanism2> mechanism;
    engine::Ref<engine::GameObject> buttonBase;
    engine::Ref<engine::GameObject> entirePuzzleContainer;

    // Run-time state.
    bool canSwitch = false;
    Grid grid{};
    int transporterPosition = 0;  // the row the transporter serves

    void Init() override;
    void ActivateARMode() override;
    void SkipPuzzle() override;
    void OnComplete(const Payload& data = {}) override;
    void OnUpdate(IPuzzlePart* part = nullptr) override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    // The world centre of a cell.
    glm::vec3 CellCentre(int column, int row) const;
    void PutBlockOnTile(PuzzleBlockLevel2& block, int column, int row, bool instant,
                        bool isTransported = false);
    void DoSwitch();
    // The transporter's animation is over: the blocks on it change row.
    void SwitchComplete();
    void CheckForComplete();
    void IsDone();
    void OnPuzzleComplete();
    void DisableBlocks();
    void EnableBlocks(bool flag);
    void AnimateCube();
    void EnableCubePickup();
    void LiftCubeArMode();
    // The cube's hum while the view is open.
    void StartCubeIdleLoop(bool start);
    void PlayCubeIdleLoop();

    // ---- the rules, as pure functions of the grid
    // The world x range a block on (column, row) may be dragged over.
    static glm::vec2 BlockLimits(const Grid& grid, glm::vec2 gridStart, glm::vec2 gridSize, int column,
                                 int row);
    // The column a block released at world x settles on.
    static int SnapColumn(float x, glm::vec2 gridStart, glm::vec2 gridSize);
    // The holder a block on the cell belongs to.
    static int HolderOf(int column, int row);

    static constexpr float CellHeight = 0.135f;
    static constexpr float ObstacleReach = 2.6f;  // a block reaches 1/2.6 of a cell toward an obstacle

private:
    bool transporting = false;  // the carried blocks are being put down
    bool solving = false;       // solved, folding away
};

}  // namespace game

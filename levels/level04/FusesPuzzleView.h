#pragma once
// The reactor's fuse board: thirteen fuse blocks on a board of 6 columns by 10 rows with a
// voltage display. Every block cell over a live cell takes 10 volts off a supply of 200; when
// the display shows the target voltage the board is solved, which lowers the barrier around
// the reactor core and unlocks the lever.
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace engine {
class GameObject;
class WorldText;
}  // namespace engine

namespace game {

class ElectricBlock;

class FusesPuzzleView : public Puzzle {
public:
    static constexpr int Columns = 6;
    static constexpr int Rows = 10;
    static constexpr int Supply = 200;
    static constexpr int VoltsPerCell = 10;
    using Grid = std::array<std::array<int, Rows>, Columns>;
    // For each shape, four cell offsets; a shape of fewer cells repeats its first offset.
    using Shape = std::array<glm::ivec2, 4>;
    static const std::array<Shape, 8> itemTiles;
    // Blocks without a tile here (-1, -1) keep the tile and place the scene gave them.
    static const std::vector<glm::ivec2> startStates;
    static const std::vector<glm::ivec2> skippedStates;

    // Scene data.
    std::vector<engine::Ref<ElectricBlock>> blocks;
    glm::vec2 gridStart{2.556747f, 4.564163f};
    glm::vec2 gridSize{-0.975f, 0.965f};
    int targetVoltage = 0;
    std::vector<glm::vec2> activeTiles;  // the live cells
    engine::Ref<engine::GameObject> puzzle;
    engine::Ref<engine::GameObject> activeTile;
    engine::Ref<engine::GameObject> inactiveTile;
    engine::Ref<engine::GameObject> numbersContainer;
    engine::Ref<engine::WorldText> text1;  // hundreds
    engine::Ref<engine::WorldText> text2;  // tens

    // Run-time state.
    Grid grid{};
    Grid activeTilesList{};
    int voltage = Supply;
    int voltageCache = Supply;
    std::array<int, 2> digits{0, 0};
    std::array<int, 2> targetDigits{-1, -1};
    bool gridSpawned = false;
    bool isInitialUpdate = true;

    void Init() override;
    void ActivateARMode() override;
    void SkipPuzzle() override;

    void PickUpBlock(ElectricBlock& block);
    void SnapBlock(ElectricBlock& block);
    void PutBlockOnTile(ElectricBlock& block, int x, int y, bool instant);
    void UpdateResult();
    void EnableBlocks(bool flag);
    glm::vec3 GetTilePosition(int x, int y) const;
    // The board cell a block at this local position lands on (halves to even, kept on the board).
    glm::ivec2 TileAt(const glm::vec3& localPosition) const;
    // The voltage the blocks give as they lie now.
    int ComputeVoltage() const;
    // The cells of a block's shape on its tile, each once.
    std::vector<glm::ivec2> CellsOf(const ElectricBlock& block) const;
    // Marks the live cells from activeTiles; a cell off the board is left out with a warning.
    void BuildActiveTiles();
    static bool OnBoard(glm::ivec2 cell) {
        return cell.x >= 0 && cell.x < Columns && cell.y >= 0 && cell.y < Rows;
    }

    void Update() override;

private:
    bool InNormalPlay() const;
    void SetInitialState();
    void SpawnGrid();
    void MarkCells(const ElectricBlock& block, int value);
    static Grid StartGrid();
};

}  // namespace game

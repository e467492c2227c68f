#pragma once
// The lock on the furnace: three symbol tiles slide along one track on a hub that turns to
// face one of three outlets. A tile slid to the end of the track stands on the faced outlet if
// that outlet's blocker is down; it stays there when the hub turns away. Each tile put on an
// outlet lowers another blocker, each taken off raises one. With every tile on its own outlet
// the puzzle is solved, a metal pin slides out, and the view reports Action.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class FurnacePuzzleBlocker;
class FurnacePuzzleTile;
class Rotator;

class FurnacePuzzle : public Puzzle {
public:
    // Scene data.
    std::vector<engine::Ref<FurnacePuzzleTile>> tiles;
    std::vector<engine::Ref<engine::GameObject>> tilesSkipPositions;  // per tile, under tilesHolder
    engine::Ref<Rotator> rot;                                         // the hub
    std::vector<engine::Ref<FurnacePuzzleBlocker>> blockers;          // by outlet 0, 1, 2
    engine::Ref<engine::GameObject> tilesHolder;                      // parent of parked tiles
    engine::Ref<engine::GameObject> metalPin;

    // Run-time state.
    engine::Ref<FurnacePuzzleTile> lastMovedTile;
    int rotPosition = 0;  // the outlet the hub faces
    bool rotSoundIsPlaying = false;

    void Init() override;
    void SkipPuzzle() override;
    void ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                               const Payload& value) override;

    void UpdateRotPosition();
    void UpdateTilesLimits();
    void UpdateBlockers();
    // Lowers the first raised blocker, or raises the first lowered empty one while fewer than
    // two outlets hold a tile.
    void LowerBlock(bool lower);
    FurnacePuzzleBlocker* GetBlocker(bool lower, int& tilesOnOutlets) const;
    bool CheckComplete() const;
    void OnPuzzleComplete();
    void EnableRot();
    void DisableTiles();
    void EnableTiles();
    void UnlockPin();
    void OnPinLifted();

    // The blocker of an outlet, or null for an outlet there is none of.
    FurnacePuzzleBlocker* BlockerAt(int outlet) const;
    // The outlet a hub snap faces, from its snap index and the target angle after the snap.
    static int OutletOfHub(int snapIndex, float targetAngle);

    static constexpr float HubRestDelay = 0.15f;  // after a tile is let go
    static constexpr float PinViewHeight = 2.5f;
    static constexpr float PinOutX = 0.7f;

private:
    FurnacePuzzleTile* TileOf(const BaseComponent* component) const;
    bool solved = false;
};

}  // namespace game

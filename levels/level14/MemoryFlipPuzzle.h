#pragma once
// The pairs game: tiles are turned two at a time; a pair with the same id stays face up, two
// different tiles turn back after a second. With every pair found, a cover slides away from the
// music cylinder, which can then be taken.
#include <vector>

#include "engine/scene/Ref.h"
#include "framework/Puzzle.h"

namespace game {

class MemoryPuzzleFlipPiece;
class Touchable;

class MemoryFlipPuzzle : public Puzzle {
public:
    // Scene data.
    engine::Ref<Touchable> cylinderPickup;
    engine::Ref<engine::GameObject> cover;  // over the cylinder
    std::vector<engine::Ref<MemoryPuzzleFlipPiece>> flipPieces;

    // Run-time state.
    std::vector<engine::Ref<MemoryPuzzleFlipPiece>> matches;  // face up, not yet matched (at most two)
    bool busy = false;                                        // tiles ignore presses

    void Init() override;
    void SkipPuzzle() override;

    // A tile was turned face up by the player.
    void OnPieceFlipped(MemoryPuzzleFlipPiece* piece);
    void OnPiecesMatched();
    void CheckComplete();
    void ResetPieces();
    void ReEnablePieces();
    void OnPuzzleComplete();
    void OpenCover();
    void EnablePickup();

    static constexpr float MismatchTime = 1.0f;
    static constexpr float ReEnableTime = 0.5f;
};

}  // namespace game

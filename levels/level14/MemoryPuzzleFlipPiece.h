#pragma once
// One face-down tile of the pairs game: a press turns it face up; the puzzle decides whether it
// stays up. Tiles of one pair share an id.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class MemoryFlipPuzzle;

class MemoryPuzzleFlipPiece : public engine::Component {
public:
    // Scene data.
    engine::Ref<MemoryFlipPuzzle> main;
    int id = 0;

    // Run-time state.
    bool isFlipped = false;  // face up or turning up
    bool isMatched = false;
    bool skipped = false;  // turned up by a skip

    // Turns the tile face up; a skip does not report it to the puzzle.
    void FlipPiece(bool isSkip);
    // Turns it face down again (a tile turned up by a skip stays).
    void ResetPiece();
    void OnResetComplete();
    void Disable();

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;

    static constexpr float FlipTime = 0.4f;
};

}  // namespace game

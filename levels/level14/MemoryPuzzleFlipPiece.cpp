/*
 * Turns one tile half a turn each way and reports a player's turn to the puzzle. isFlipped covers
 * the whole trip: it is set as the tile starts up and cleared only when it is back down. A skip
 * uses the same FlipPiece but sets skipped, which bars ResetPiece.
 */
#include "levels/level14/MemoryPuzzleFlipPiece.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/LevelServices.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/MemoryFlipPuzzle.h"

namespace game {

void MemoryPuzzleFlipPiece::OnPointerDown(const engine::PointerEvent&) {
    if (const LevelServices* l = LevelServices::Current(); l && l->IsPointerOverUIObject()) return;
    FlipPiece(false);
}

void MemoryPuzzleFlipPiece::FlipPiece(bool isSkip) {
    MemoryFlipPuzzle* puzzle = main.Get();
    // A tile that is up cannot report again, so it is never paired with itself. The turn is also
    // relative: a second 180 degrees would bring the tile round to face down.
    if (isFlipped || (puzzle && puzzle->busy)) return;
    isFlipped = true;
    engine::Tween::RotateAround(&gameObject(), {0.0f, 1.0f, 0.0f}, 180.0f, FlipTime)
        .SetEase(engine::Ease::OutQuad);
    if (isSkip) {
        skipped = true;
        return;
    }
    if (puzzle) puzzle->OnPieceFlipped(this);
    SoundEngine::PlaySound("LVL14_puzzlekeyopen");
}

void MemoryPuzzleFlipPiece::ResetPiece() {
    if (skipped) return;
    engine::Ref<MemoryPuzzleFlipPiece> self(this);
    // Takes back the 180 degrees. isFlipped stays true for these 0.4 s, so a press on the moving
    // tile is ignored.
    engine::Tween::RotateAround(&gameObject(), {0.0f, 1.0f, 0.0f}, -180.0f, FlipTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (MemoryPuzzleFlipPiece* piece = self.Get()) piece->OnResetComplete();
        });
}

void MemoryPuzzleFlipPiece::OnResetComplete() { isFlipped = false; }

void MemoryPuzzleFlipPiece::Disable() { isMatched = true; }

// ---- registration ------------------------------------------------------------------------

void RegisterMemoryPuzzleFlipPiece() {
    engine::ComponentRegistry::Instance()
        .Register<MemoryPuzzleFlipPiece>("MemoryPuzzleFlipPiece")
        .Field("main", &MemoryPuzzleFlipPiece::main)
        .Field("id", &MemoryPuzzleFlipPiece::id);
}

}  // namespace game

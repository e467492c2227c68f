/*
 * Judges the tiles turned up and runs what follows. Each tile reports itself to OnPieceFlipped,
 * which collects it in matches and decides at the second one: equal ids go on to CheckComplete,
 * while others set busy and start the timed way back through ResetPieces and ReEnablePieces.
 * OnPuzzleComplete, reached by the last pair or by a skip, starts another timed chain, OpenCover
 * and then EnablePickup. The tiles read busy and refuse to turn up while it is set.
 */
#include "levels/level14/MemoryFlipPuzzle.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/MemoryPuzzleFlipPiece.h"

namespace game {

void MemoryFlipPuzzle::Init() {
    Puzzle::Init();
    if (Touchable* pickup = cylinderPickup.Get()) {
        // Two separate locks: OpenCover makes the object visible again, and EnablePickup lets it
        // be taken later.
        pickup->Enable(false);
        pickup->gameObject().SetActive(false);
    }
}

void MemoryFlipPuzzle::OnPieceFlipped(MemoryPuzzleFlipPiece* piece) {
    if (!piece) return;
    matches.emplace_back(piece);
    if (matches.size() < 2) return;
    const MemoryPuzzleFlipPiece* a = matches[0].Get();
    const MemoryPuzzleFlipPiece* b = matches[1].Get();
    if (a && b && a->id == b->id) {
        OnPiecesMatched();
    } else {
        // With ids 3 and 5, say, presses are refused for 1.5 s: 1.0 s until ResetPieces and 0.5 s
        // more until ReEnablePieces. Without busy a third tile could join matches, where only the
        // first two are compared.
        busy = true;
        content::InvokeNamed(*this, "ResetPieces", MismatchTime, &MemoryFlipPuzzle::ResetPieces);
    }
}

void MemoryFlipPuzzle::OnPiecesMatched() {
    for (const auto& entry : matches)
        if (MemoryPuzzleFlipPiece* piece = entry.Get()) piece->isMatched = true;
    matches.clear();
    CheckComplete();
}

void MemoryFlipPuzzle::CheckComplete() {
    // Unset entries are passed over, so an empty slot in the scene data cannot block the end.
    for (const auto& entry : flipPieces)
        if (const MemoryPuzzleFlipPiece* piece = entry.Get(); piece && !piece->isMatched) return;
    OnPuzzleComplete();
}

void MemoryFlipPuzzle::ResetPieces() {
    if (isComplete) return;
    for (const auto& entry : matches)
        if (MemoryPuzzleFlipPiece* piece = entry.Get()) piece->ResetPiece();
    SoundEngine::PlaySound("LVL14_puzzlekeyreturn");
    content::InvokeNamed(*this, "ReEnablePieces", ReEnableTime, &MemoryFlipPuzzle::ReEnablePieces);
    // Has to follow the loop above, which still needs the two tiles.
    matches.clear();
}

void MemoryFlipPuzzle::ReEnablePieces() { busy = false; }

void MemoryFlipPuzzle::OnPuzzleComplete() {
    if (isComplete) return;
    OnComplete();
    content::InvokeNamed(*this, "OpenCover", 0.5f, &MemoryFlipPuzzle::OpenCover);
}

// Runs 0.5 s after completion. Counted from completion, the lid moves along x from 1.0 to 1.3 s
// and along z from 1.15 to 2.25 s, and the pickup comes on at 1.75 s, while the lid is still
// gliding.
void MemoryFlipPuzzle::OpenCover() {
    if (Touchable* pickup = cylinderPickup.Get()) pickup->gameObject().SetActive(true);
    if (engine::GameObject* lid = cover.Get()) {
        engine::Tween::MoveLocalX(lid, 0.52f, 0.3f).SetDelay(0.5f).SetEase(engine::Ease::OutQuad);
        engine::Tween::MoveLocalZ(lid, -1.22f, 1.1f).SetDelay(0.65f).SetEase(engine::Ease::OutQuad);
    }
    SoundEngine::PlaySound("LVL14_puzzleunlockopen", 1.0f, 0.25f);
    content::InvokeNamed(*this, "EnablePickup", 1.25f, &MemoryFlipPuzzle::EnablePickup);
}

void MemoryFlipPuzzle::EnablePickup() {
    if (Touchable* pickup = cylinderPickup.Get()) {
        pickup->Enable(true);
        pickup->hintEnabled = true;
    }
}

void MemoryFlipPuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (!skipped) return;  // the skip was refused
    // A mismatch may be waiting to turn back; dropping that call lets its two tiles stay face up.
    content::CancelNamed(*this, "ResetPieces");
    if (isComplete) return;
    // FlipPiece refuses while busy is set, so a skip during a mismatch would otherwise leave the
    // other tiles face down.
    busy = false;
    for (const auto& entry : flipPieces)
        if (MemoryPuzzleFlipPiece* piece = entry.Get()) {
            piece->FlipPiece(true);
            // A tile turned by a skip does not report itself, so it is marked here.
            piece->isMatched = true;
        }
    OnPuzzleComplete();
    SoundEngine::PlaySound("LVL14_puzzlekeyopen");
}

// ---- registration ------------------------------------------------------------------------

void RegisterMemoryFlipPuzzle() {
    engine::ComponentRegistry::Instance()
        .Register<MemoryFlipPuzzle>("MemoryFlipPuzzle")
        .Inherit("Puzzle")
        .Field("cylinderPickup", &MemoryFlipPuzzle::cylinderPickup)
        .Field("cover", &MemoryFlipPuzzle::cover)
        .Field("flipPieces", &MemoryFlipPuzzle::flipPieces)
        .Operation("ResetPieces", &MemoryFlipPuzzle::ResetPieces)
        .Operation("ReEnablePieces", &MemoryFlipPuzzle::ReEnablePieces)
        .Operation("OpenCover", &MemoryFlipPuzzle::OpenCover)
        .Operation("EnablePickup", &MemoryFlipPuzzle::EnablePickup);
}

}  // namespace game

/*
 * Turns slider and hub events into the state of the lock. A tile's Snap goes through
 * UpdateBlockers, which marks the outlet's blocker and moves another, and then UpdateTilesLimits,
 * which tests for completion and otherwise recomputes the slider ranges. A hub turn parks the tile
 * on the faced outlet at Start, changes rotPosition at Snap and picks up the tile at the new
 * outlet at Finish. Tiles, hub and blockers agree only through rotPosition, outSidePostion and
 * hasTile, so the order of these steps matters.
 */
#include "levels/level03/FurnacePuzzle.h"

#include <algorithm>
#include <cmath>

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "levels/level03/FurnacePuzzleBlocker.h"
#include "levels/level03/FurnacePuzzleTile.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/SliderFurnaceTile.h"

namespace game {

void FurnacePuzzle::Init() {
    Puzzle::Init();
    // Outlet 1 is the one open at the start. The flag takes its blocker out of the choice in
    // GetBlocker and makes Lift refuse it.
    if (FurnacePuzzleBlocker* initial = BlockerAt(1)) {
        initial->isInitialBlocker = true;
        initial->Lower();
    }
    // Each tile finds its slider here. UpdateTilesLimits below and TileOf both need it, so this
    // has to come first.
    for (const auto& entry : tiles)
        if (FurnacePuzzleTile* tile = entry.Get()) tile->Init(this);
    UpdateTilesLimits();
}

FurnacePuzzleBlocker* FurnacePuzzle::BlockerAt(int outlet) const {
    // A tile that has just left an outlet carries -1, which would turn into a huge index in the
    // cast below.
    if (outlet < 0 || outlet >= static_cast<int>(blockers.size())) return nullptr;
    return blockers[static_cast<size_t>(outlet)].Get();
}

FurnacePuzzleTile* FurnacePuzzle::TileOf(const BaseComponent* component) const {
    // Events come from the slider, not from the tile, so the slider pointers are compared. A null
    // component would match a tile that has no slider.
    if (!component) return nullptr;
    for (const auto& entry : tiles)
        if (FurnacePuzzleTile* tile = entry.Get(); tile && tile->slider.Get() == component) return tile;
    return nullptr;
}

int FurnacePuzzle::OutletOfHub(int snapIndex, float targetAngle) {
    // Index 3 is the whole turn back to outlet 0; turned the positive way, indexes 1 and 2 face
    // the same outlets as indexes 2 and 1 turned the negative way.
    if (snapIndex == 3) return 0;
    // For example, snap 1 with a target of -120 gives outlet 1, while snap 1 with +120 gives
    // outlet 2. Snap 0 passes through unchanged.
    if (targetAngle > 0.0f) {
        if (snapIndex == 1) return 2;
        if (snapIndex == 2) return 1;
    }
    return snapIndex;
}

void FurnacePuzzle::UpdateRotPosition() {
    if (const Rotator* hub = rot.Get()) rotPosition = OutletOfHub(hub->snapPosition, hub->targetAngle);
}

void FurnacePuzzle::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    if (FurnacePuzzleTile* tile = TileOf(component)) {
        switch (evt) {
            case ComponentEventType::Start:
                // The hub must not turn while a tile is being slid along it.
                if (Rotator* hub = rot.Get()) hub->Enable(false);
                break;
            case ComponentEventType::Stop:
                // Cancelled first so that a second Stop starts the wait afresh instead of letting
                // the earlier call release the hub too soon.
                content::CancelNamed(*this, "EnableRot");
                content::InvokeNamed(*this, "EnableRot", HubRestDelay, &FurnacePuzzle::EnableRot);
                break;
            case ComponentEventType::Snap:
                SoundEngine::PlaySound("LVL3_puzzlesymbolmove");
                // UpdateBlockers takes its tile from this field, so it is set before the call.
                lastMovedTile = engine::Ref<FurnacePuzzleTile>(tile);
                UpdateBlockers();
                break;
            default:
                break;
        }
        return;
    }
    Rotator* hub = rot.Get();
    if (!hub || component != hub) return;
    switch (evt) {
        case ComponentEventType::Start:
            DisableTiles();
            break;
        case ComponentEventType::Update: {
            // Two thresholds keep the sound from flickering. As the gap falls from 9 to 5 to 0.5,
            // the sound starts, plays on, and fades; between 1 and 8 the present state is kept.
            const float gap = std::fabs(hub->targetAngle - hub->currentAngle);
            if (gap >= 8.0f && !rotSoundIsPlaying) {
                rotSoundIsPlaying = true;
                SoundEngine::PlaySound("LVL18_rotateshapewheel", 0.65f);
            } else if (gap < 1.0f && rotSoundIsPlaying) {
                rotSoundIsPlaying = false;
                SoundEngine::FadeOutSound("LVL18_rotateshapewheel", 0.25f);
            }
            break;
        }
        case ComponentEventType::Snap:
            // Changed between Start and Finish on purpose: DisableTiles must still see the old
            // outlet, and EnableTiles the new one.
            UpdateRotPosition();
            break;
        case ComponentEventType::Finish:
            // Tiles are picked up before the limits are computed, because a tile counts as riding,
            // and so blocks others, only while its slider's doUpdate is on.
            EnableTiles();
            UpdateTilesLimits();
            break;
        default:
            break;
    }
}

void FurnacePuzzle::EnableRot() {
    // A delayed call that lands after completion must not give the hub back to the player.
    if (isComplete) return;
    if (Rotator* hub = rot.Get()) hub->Enable(true);
}

// Parks the tile on the outlet the hub is about to leave. Tiles elsewhere on the track fail the
// snap test and turn with the hub; tiles on other outlets fail the outlet test and are parked
// already.
void FurnacePuzzle::DisableTiles() {
    for (const auto& entry : tiles) {
        FurnacePuzzleTile* tile = entry.Get();
        if (!tile || tile->SnapIndex() != FurnacePuzzleTile::OutletIndex ||
            tile->outSidePostion != rotPosition)
            continue;
        if (SliderFurnaceTile* s = tile->slider.Get()) s->doUpdate = false;
        if (engine::GameObject* holder = tilesHolder.Get())
            tile->transform().SetParent(&holder->transform(), true);
    }
}

// The reverse of DisableTiles. A parked tile is found again because UpdateLimits leaves its
// outSidePostion alone while it does not ride, so it still names the outlet it was left on.
void FurnacePuzzle::EnableTiles() {
    Rotator* hub = rot.Get();
    for (const auto& entry : tiles) {
        FurnacePuzzleTile* tile = entry.Get();
        if (!tile || tile->SnapIndex() != FurnacePuzzleTile::OutletIndex ||
            tile->outSidePostion != rotPosition)
            continue;
        if (SliderFurnaceTile* s = tile->slider.Get()) s->doUpdate = true;
        if (hub) tile->transform().SetParent(&hub->transform(), true);
    }
}

void FurnacePuzzle::UpdateTilesLimits() {
    // Completion is tested first, since a solved lock needs no new ranges.
    if (CheckComplete()) {
        OnPuzzleComplete();
        return;
    }
    for (const auto& entry : tiles)
        if (FurnacePuzzleTile* tile = entry.Get()) tile->UpdateLimits();
}

void FurnacePuzzle::UpdateBlockers() {
    FurnacePuzzleTile* tile = lastMovedTile.Get();
    if (tile) {
        if (tile->SnapIndex() == FurnacePuzzleTile::OutletIndex) {
            // A tile that snaps on its outlet again (a nudge there) lowers one more blocker.
            tile->isOnBlocker = true;
            if (FurnacePuzzleBlocker* gate = BlockerAt(tile->outSidePostion)) gate->hasTile = true;
            LowerBlock(true);
        } else if (tile->isOnBlocker) {
            tile->isOnBlocker = false;
            // The outlet is looked up before outSidePostion is cleared, and hasTile is cleared
            // before LowerBlock, so that the tile just taken off is not counted. The -1 is brief:
            // UpdateLimits gives a riding tile rotPosition again.
            if (FurnacePuzzleBlocker* gate = BlockerAt(tile->outSidePostion)) gate->hasTile = false;
            tile->outSidePostion = -1;
            LowerBlock(false);
        }
    }
    UpdateTilesLimits();
}

FurnacePuzzleBlocker* FurnacePuzzle::GetBlocker(bool lower, int& tilesOnOutlets) const {
    FurnacePuzzleBlocker* candidate = nullptr;
    tilesOnOutlets = 0;
    // The loop runs on after a candidate is found, because tilesOnOutlets has to count the whole
    // list. The initial blocker is counted too, though it is never a candidate.
    for (const auto& entry : blockers) {
        FurnacePuzzleBlocker* b = entry.Get();
        if (!b) continue;
        if (b->hasTile) ++tilesOnOutlets;
        if (b->isInitialBlocker || candidate) continue;
        if (lower ? !b->isLowered : (b->isLowered && !b->hasTile)) candidate = b;
    }
    return candidate;
}

void FurnacePuzzle::LowerBlock(bool lower) {
    int tilesOnOutlets = 0;
    FurnacePuzzleBlocker* candidate = GetBlocker(lower, tilesOnOutlets);
    // Trace with three outlets: a tile on 1 lowers 0, a second tile on 0 lowers 2, and a third on
    // 2 finds nothing left to lower. Taking the third off leaves two standing, so nothing rises
    // and it can go back. Taking off the one on 0 as well leaves one, and blocker 0 rises.
    if (!candidate) return;
    if (lower)
        candidate->Lower();
    else if (tilesOnOutlets < 2)
        candidate->Lift();
}

// Both tests are needed. A riding tile carries the outlet the hub faces even when it is halfway
// along the track, so outSidePostion alone would count it too early.
bool FurnacePuzzle::CheckComplete() const {
    int onTheirOwn = 0;
    for (const auto& entry : tiles)
        if (const FurnacePuzzleTile* tile = entry.Get(); tile && tile->outSidePostion == tile->correctPos &&
                                                         tile->SnapIndex() == FurnacePuzzleTile::OutletIndex)
            ++onTheirOwn;
    return onTheirOwn == 3;
}

void FurnacePuzzle::OnPuzzleComplete() {
    // UpdateTilesLimits and SkipPuzzle both lead here; the flag keeps the ending from running
    // twice.
    if (solved) return;
    solved = true;
    OnComplete();
    // The last tile's Stop may have left a call waiting that would switch the hub on again.
    content::CancelNamed(*this, "EnableRot");
    if (Rotator* hub = rot.Get()) hub->Enable(false);
    SoundEngine::PlaySound("LVL3_puzzleunlock");
    for (const auto& entry : tiles)
        if (FurnacePuzzleTile* tile = entry.Get()) tile->Disable();
    UnlockPin();
}

void FurnacePuzzle::UnlockPin() {
    Level* l = level.Get();
    // The 8 seconds are an upper bound: OnPinLifted releases the lock after about 3.5.
    if (l) l->Lock(true, 8.0f);
    arriveSensitivty = 2.0f;
    engine::Transform& t = transform();
    const glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, PinViewHeight, p.z});
    if (l) l->OpenView(id, 1.0f);
    if (engine::GameObject* pin = metalPin.Get()) {
        engine::Tween::MoveLocalX(pin, PinOutX, 2.0f)
            .SetDelay(1.5f)
            .SetEase(engine::Ease::InQuad)
            .SetOwner(*this)
            .OnComplete([this] { OnPinLifted(); });
    } else {
        // Without a pin the wait is the same as with one, 1.5 s of delay plus 2 s of travel, so
        // the sequence still finishes.
        content::InvokeNamed(*this, "OnPinLifted", 3.5f, &FurnacePuzzle::OnPinLifted);
    }
}

void FurnacePuzzle::OnPinLifted() {
    Level* l = level.Get();
    // Released before the report, because Level3 answers the Action by opening the furnace view.
    if (l) l->Lock(false);
    OnAction();
    if (l) l->EnableView(id, false);
}

void FurnacePuzzle::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // Goes on only if the base class really marked the puzzle as skipped, and not after a normal
    // solution.
    if (!skipped || solved) return;
    for (const auto& entry : blockers)
        if (FurnacePuzzleBlocker* b = entry.Get()) b->Lower();
    // The tiles and their skip places are walked together, as far as both lists go.
    const size_t count = std::min(tiles.size(), tilesSkipPositions.size());
    if (tiles.size() != tilesSkipPositions.size())
        engine::Log::Error(content::Where(*this, "tilesSkipPositions") + " holds " +
                           std::to_string(tilesSkipPositions.size()) + " places for " +
                           std::to_string(tiles.size()) + " tiles; only " + std::to_string(count) +
                           " tiles are placed by the skip");
    for (size_t i = 0; i < count; ++i) {
        FurnacePuzzleTile* tile = tiles[i].Get();
        const engine::GameObject* place = tilesSkipPositions[i].Get();
        if (!tile) continue;
        // With the per-frame work off, the slider does not pull the tile back from its skip place.
        if (SliderFurnaceTile* s = tile->slider.Get()) s->doUpdate = false;
        engine::Transform& t = tile->transform();
        // The parent is set before the local position, since the skip places are given relative to
        // tilesHolder.
        if (engine::GameObject* holder = tilesHolder.Get()) t.SetParent(&holder->transform(), true);
        if (place) {
            t.SetLocalPosition(place->transform().localPosition());
            t.SetLocalRotation(place->transform().localRotation());
        }
    }
    // Called directly: the skip moves the objects but sets neither snap indexes nor outlets, so
    // CheckComplete could not be relied on here.
    OnPuzzleComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterFurnacePuzzle() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<FurnacePuzzle>("FurnacePuzzle")
        .Inherit("Puzzle")
        .Field("tiles", &FurnacePuzzle::tiles)
        .Field("tilesSkipPositions", &FurnacePuzzle::tilesSkipPositions)
        .Field("rot", &FurnacePuzzle::rot)
        .Field("blockers", &FurnacePuzzle::blockers)
        .Field("tilesHolder", &FurnacePuzzle::tilesHolder)
        .Field("metalPin", &FurnacePuzzle::metalPin)
        .Field("rotPosition", &FurnacePuzzle::rotPosition)
        .Operation("EnableRot", &FurnacePuzzle::EnableRot)
        .Operation("OnPinLifted", &FurnacePuzzle::OnPinLifted);
}

}  // namespace game

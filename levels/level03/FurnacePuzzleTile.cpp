/*
 * Keeps one tile's slider range in step with the rest of the lock. FurnacePuzzle calls Init once
 * and then has the limits recomputed after a tile snaps or the hub finishes a turn. The slider's
 * doUpdate doubles as the mark of riding or parked, and it is the puzzle that flips it.
 */
#include "levels/level03/FurnacePuzzleTile.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "levels/level03/FurnacePuzzle.h"
#include "levels/level03/FurnacePuzzleBlocker.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/SliderFurnaceTile.h"

namespace game {

void FurnacePuzzleTile::Init(FurnacePuzzle* puzzle) {
    main = puzzle;
    slider = engine::Ref<SliderFurnaceTile>(GetComponent<SliderFurnaceTile>());
    SliderFurnaceTile* s = slider.Get();
    if (!s) return;
    const int index = s->snapPosition;
    if (index >= 0 && index < static_cast<int>(s->snapPositions.size())) {
        // Target and current progress are set together so the tile starts in place instead of
        // gliding there. An index outside the list leaves the slider untouched.
        s->progress = s->currentProgress = s->snapPositions[static_cast<size_t>(index)];
        s->SetPositionFromProgress(true);
        s->UpdateValue();
    }
}

bool FurnacePuzzleTile::Rides() const {
    const SliderFurnaceTile* s = slider.Get();
    return s && s->doUpdate;
}

int FurnacePuzzleTile::SnapIndex() const {
    const SliderFurnaceTile* s = slider.Get();
    return s ? s->snapPosition : -1;
}

void FurnacePuzzleTile::UpdateLimits() {
    SliderFurnaceTile* s = slider.Get();
    if (!s || !main) return;
    // A parked tile keeps the outlet it stands on while the hub faces another.
    if (Rides()) outSidePostion = main->rotPosition;
    const std::vector<float>& places = s->snapPositions;
    const int count = static_cast<int>(places.size());
    float min = 0.0f, max = 1.0f;
    int lower = 0, upper = OutletIndex + 1;
    const int mine = s->snapPosition;
    // With places 0, 0.33, 0.67 and 1, a tile at index 1 between riders at 0 and 3 gets lower 1
    // and upper 2, so it may move from 0.33 to 0.67. Parked tiles are off the track and limit
    // nobody.
    for (const auto& entry : otherTiles) {
        const FurnacePuzzleTile* other = entry.Get();
        if (!other || other == this || !other->Rides()) continue;
        const int theirs = other->SnapIndex();
        if (theirs < mine) {
            lower = std::max(lower, theirs + 1);
            if (lower >= 0 && lower < count) min = places[static_cast<size_t>(lower)];
        } else if (theirs > mine) {
            upper = std::min(upper, theirs - 1);
            if (upper >= 0 && upper < count) max = places[static_cast<size_t>(upper)];
        }
    }
    const FurnacePuzzleBlocker* gate = main->BlockerAt(outSidePostion);
    // A missing blocker counts as closed. A max already held at or below 0.75 by another tile is
    // kept.
    if (max > OutletReach && !(gate && gate->isLowered)) max = ClosedOutletLimit;
    s->LimitProgress(min, max);
}

void FurnacePuzzleTile::Disable() {
    // One argument: the slider is off for the player but still glides to its target.
    if (SliderFurnaceTile* s = slider.Get()) s->Enable(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterFurnacePuzzleTile() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<FurnacePuzzleTile>("FurnacePuzzleTile")
        .Field("otherTiles", &FurnacePuzzleTile::otherTiles)
        .Field("outSidePostion", &FurnacePuzzleTile::outSidePostion)
        .Field("isOnBlocker", &FurnacePuzzleTile::isOnBlocker)
        .Field("correctPos", &FurnacePuzzleTile::correctPos)
        .Operation("UpdateLimits", &FurnacePuzzleTile::UpdateLimits)
        .Operation("Disable", &FurnacePuzzleTile::Disable);
}

}  // namespace game

#pragma once
// One symbol tile of the furnace lock. It rides the hub on the shared track (its slider on),
// or stands parked on an outlet while the hub faces elsewhere (its slider's per-frame work
// off). Its slider's range keeps it one snap place clear of every riding tile and short of a
// closed outlet.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class FurnacePuzzle;
class SliderFurnaceTile;

class FurnacePuzzleTile : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Ref<FurnacePuzzleTile>> otherTiles;
    int outSidePostion = 0;  // the outlet faced or stood on; -1 just after leaving one
    bool isOnBlocker = false;
    int correctPos = 0;  // the outlet this tile must end on

    // Run-time state.
    FurnacePuzzle* main = nullptr;
    engine::Ref<SliderFurnaceTile> slider;

    // Takes the puzzle and the slider on this object and puts the tile on its authored snap place.
    void Init(FurnacePuzzle* puzzle);
    void UpdateLimits();
    // Switches the slider off; it keeps gliding to where it was heading.
    void Disable();

    // On the hub (not parked on an outlet).
    bool Rides() const;
    // The slider's snap index; -1 without a slider.
    int SnapIndex() const;

    // The snap index of the place on the outlet.
    static constexpr int OutletIndex = 3;
    // Short of the outlet, when the outlet faced is closed; and the share of the track that
    // counts as reaching for it.
    static constexpr float ClosedOutletLimit = 0.6667f;
    static constexpr float OutletReach = 0.75f;
};

}  // namespace game

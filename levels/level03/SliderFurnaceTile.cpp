/*
 * Adapts the shared slider to a tile whose range can change while the puzzle runs. A drag is
 * clamped to the stored range, and the target position is then derived from progress.
 */
#include "levels/level03/SliderFurnaceTile.h"

#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ControlFields.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void SliderFurnaceTile::Init() {
    SliderBase::Init();
    UpdateValue();
}

// Only stores the range; progress is not clamped until the next ApplyDragProgress.
void SliderFurnaceTile::LimitProgress(float min, float max) {
    minProgress = min;
    maxProgress = max;
}

void SliderFurnaceTile::OnPointerDown(const engine::PointerEvent& event) {
    if (!doUpdate) return;
    SliderBase::OnPointerDown(event);
}

void SliderFurnaceTile::ApplyDragProgress(float a, float b) {
    // With a range of 0.2 to 0.6, a pointer at 0.9 leaves the tile at 0.6.
    progress = engine::Clamp(ProgressOf(a), minProgress, maxProgress);
    // A pointer behind the start of the track holds the tile at the near end of its range.
    if (a < b && b > distance) progress = minProgress;
}

void SliderFurnaceTile::TieTargetToProgress() { targetPosition = PointAt(progress); }

// ---- registration ------------------------------------------------------------------------

void RegisterSliderFurnaceTile() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    SliderFields(registry.Register<SliderFurnaceTile>("SliderFurnaceTile"))
        .Field("minProgress", &SliderFurnaceTile::minProgress)
        .Field("maxProgress", &SliderFurnaceTile::maxProgress);
}

}  // namespace game

#pragma once
// The drag of one furnace tile: a slider along the hub's track whose travel the furnace puzzle
// narrows at any time to a sub-range (so a tile never passes another, nor an outlet that is
// closed), and which refuses a press while its tap nudge is still running.
#include "framework/SliderBase.h"

namespace game {

class SliderFurnaceTile : public SliderBase {
public:
    // Run-time state: the range the puzzle allows, as progress.
    float minProgress = 0.0f;
    float maxProgress = 1.0f;

    void Init() override;
    // The allowed range; a resting tile stays where it is until the next drag.
    void LimitProgress(float min, float max);
    // A tile parked on an outlet (per-frame work off) is not the hub's to drag: its track lies
    // in the hub's space, which has turned away.
    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    const char* KindName() const override { return "SliderFurnaceTile"; }
    bool RefusesPressWhileReacting() const override { return true; }
    void ApplyDragProgress(float a, float b) override;
    void TieTargetToProgress() override;
    bool StopSoundOnEveryRelease() const override { return true; }
};

}  // namespace game

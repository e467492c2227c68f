#pragma once
// The slider used as one element of a combination: it starts on one of its snap positions,
// can be held to part of its segment, knows which snap position is the correct one, and keeps
// its target tied to `progress`, so content moves it by writing `progress` alone.
//
// Authoring notes: `snapPosition` must index `snapPositions` (the start place is read from it;
// otherwise the authored progress is kept and the load says so), and `progressLimitMin` must
// not exceed `progressLimitMax`.
#include "framework/SliderBase.h"

namespace game {

class SliderCustom : public SliderBase {
public:
    // Scene data.
    float progressLimitMin = 0.0f;
    float progressLimitMax = 1.0f;
    int correctPosition = 0;
    int skipPosition = 0;  // where a puzzle's skip puts it (read by content)

    // The last snap landed on correctPosition.
    bool isCorrect = false;

    SliderCustom() { smoothing = 0.05f; }

    void Init() override;
    void OnLoaded() override;

protected:
    const char* KindName() const override { return "SliderCustom"; }
    bool RefusesPressWhileReacting() const override { return true; }
    bool StartsBeforeDrag() const override { return true; }
    void ApplyDragProgress(float a, float b) override;
    void TieTargetToProgress() override;
    float LimitProgress(float p) const override;
    bool StopSoundOnEveryRelease() const override { return true; }
    void OnSnapped() override;
};

}  // namespace game

/*
 * Adapts the shared slider so that progress alone decides where the object goes. Init takes the
 * starting progress from the snap list, a drag writes progress within the limits, and
 * TieTargetToProgress then rebuilds the target from it in every running Update. The reported
 * currentProgress is held to the same limits, and a snap refreshes isCorrect before the Snap event
 * goes out.
 */
#include "framework/SliderCustom.h"

#include "engine/log/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/ControlFields.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/SliderBase.h"

namespace game {

void SliderCustom::OnLoaded() {
    SliderBase::OnLoaded();
    const engine::Scene* scene = gameObject().scene();
    const std::string where =
        "SliderCustom on " + (scene ? "scene " + scene->name() + " " : std::string()) + gameObject().Path();
    if (snapPosition < 0 || snapPosition >= static_cast<int>(snapPositions.size()))
        engine::Log::Error(where + ": snapPosition " + std::to_string(snapPosition) +
                           " is not an index of its " + std::to_string(snapPositions.size()) +
                           " snapPositions; it starts at its authored progress");
    if (progressLimitMin > progressLimitMax)
        engine::Log::Error(where + ": progressLimitMin " + std::to_string(progressLimitMin) +
                           " exceeds progressLimitMax " + std::to_string(progressLimitMax));
}

void SliderCustom::Init() {
    // Starts on the scene's snap entry, read before a split list replaces it.
    if (snapPosition >= 0 && snapPosition < static_cast<int>(snapPositions.size())) {
        // With snapPositions 0, 0.5 and 1 and snapPosition 2 it starts at progress 1. This must
        // come before SliderBase::Init, which also computes value from progress.
        progress = currentProgress = snapPositions[static_cast<size_t>(snapPosition)];
    } else {
        engine::Log::WarnOnce("SliderCustom start " + gameObject().Path(),
                              "SliderCustom " + gameObject().Path() + ": no snap entry at snapPosition " +
                                  std::to_string(snapPosition) + "; it starts at its authored progress");
    }
    SliderBase::Init();
}

void SliderCustom::ApplyDragProgress(float a, float b) {
    // With limits 0.2 and 0.8, progress 0.9 or 1.3 becomes 0.8, so overshoot at the far end needs
    // no case of its own. The target is not placed here, as TieTargetToProgress follows in the
    // same Update.
    progress = engine::Clamp(ProgressOf(a), progressLimitMin, progressLimitMax);
    // A point well before the start still has a positive distance: 5 before a segment of length 10
    // reads as 0.5, inside the limits. The longer distance to the end reveals it, and progress
    // goes to the lower limit.
    if (a < b && b > distance) progress = progressLimitMin;
}

// This replaces the projected target of a drag and makes a progress written by content take effect
// without SetPositionFromProgress.
void SliderCustom::TieTargetToProgress() { targetPosition = PointAt(progress); }

float SliderCustom::LimitProgress(float p) const {
    return engine::Clamp(p, progressLimitMin, progressLimitMax);
}

// Dragging away does not clear the flag; it holds its result until the next snap.
void SliderCustom::OnSnapped() { isCorrect = snapPosition == correctPosition; }

// ---- registration ------------------------------------------------------------------------

void RegisterSliderCustom() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    SliderFields(registry.Register<SliderCustom>("SliderCustom"))
        .Field("progressLimitMin", &SliderCustom::progressLimitMin)
        .Field("progressLimitMax", &SliderCustom::progressLimitMax)
        .Field("correctPosition", &SliderCustom::correctPosition)
        .Field("isCorrect", &SliderCustom::isCorrect)
        .Field("skipPosition", &SliderCustom::skipPosition);
}

}  // namespace game

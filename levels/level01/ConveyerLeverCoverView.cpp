/*
 * Runs the press control box in two stages. First the cover: once dragged far enough it finishes
 * opening, swings aside and frees the gem and then the lever. After that a snap of the lever
 * starts or stops the press through the ConveyorController and locks the lever until
 * ReEnableHandle. The machine flags feed only UpdateHints, which must run again after one changes,
 * as the hints are not recomputed on their own.
 */
#include "levels/level01/ConveyerLeverCoverView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

// Both controls stay off behind the closed cover: EnableGem frees the gem 0.75 s after it opens,
// OnCoverTurned the lever once the cover has swung round.
void ConveyerLeverCoverView::Init() {
    View::Init();
    if (DragRotator* lever = handleRot.Get()) lever->Enable(false);
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
}

void ConveyerLeverCoverView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                   const Payload&) {
    // A null component would equal an unset coverSlider or handleRot in the comparisons below, so
    // it is turned away first.
    if (!component) return;
    Slider* cover = coverSlider.Get();
    // A progress of 0.65 passes CoverShare, exactly 0.6 does not. coverOpen is set at once, so
    // later slider events can't start the opening again.
    if (component == cover && !coverOpen && cover->progress > CoverShare) {
        coverOpen = true;
        SetCamera(1);
        if (Level* l = level.Get()) l->OpenView(id);
        cover->Enable(false, true);
        // It slides fully open by itself.
        cover->progress = 1.0f;
        cover->SetPositionFromProgress(false);
        if (engine::GameObject* whole = entireCover.Get()) {
            engine::Ref<ConveyerLeverCoverView> self(this);
            // Delay and turn add up to 2.75 s before OnCoverTurned, which books ReopenView for 1 s
            // after that.
            engine::Tween::RotateAround(whole, {0.0f, 1.0f, 0.0f}, 180.0f, 1.75f)
                .SetDelay(1.0f)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([self] {
                    if (ConveyerLeverCoverView* v = self.Get()) v->OnCoverTurned();
                });
        }
        content::InvokeNamed(*this, "EnableGem", 0.75f, &ConveyerLeverCoverView::EnableGem);
        SoundEngine::PlaySound("LVL1_leveropenheavybonnet");
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::PRESS_CONTROLS_COVER_OPEN);
        return;
    }
    DragRotator* lever = handleRot.Get();
    if (component != lever || evt != ComponentEventType::Snap) return;
    ConveyorController* line = conveyorController.Get();
    const bool pressOn = line && line->pressIsOn;
    // Only a change acts: position 1 with the press off starts it, 0 with the press on stops it. A
    // snap that matches the present state just clears the hint. Without a ConveyorController
    // pressOn is false, so position 1 still plays the sound and locks the lever.
    if (lever->snapPosition == 1 && !pressOn) {
        // The level reads the press as still off while it reacts.
        OnAction();
        if (line) line->StartPress();
        SoundEngine::PlaySound("LVL1_shifthandle");
        lever->Enable(false, true);
        if (!firstStartRecorded) {
            firstStartRecorded = true;
            AnalyticsManager::TrackCustomEvent(AnalyticsManager::PRESS_STARTED);
        }
    } else if (lever->snapPosition == 0 && pressOn) {
        OnAction();
        if (line) line->StopPress();
        SoundEngine::PlaySound("LVL1_shifthandle");
        lever->Enable(false, true);
    }
    if (Level* l = level.Get()) l->DeactivateHint();
}

void ConveyerLeverCoverView::EnableGem() {
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
}

void ConveyerLeverCoverView::OnCoverTurned() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
    engine::Transform& t = transform();
    const glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, p.y, 1.03f});
    SetCamera(2);
    content::InvokeNamed(*this, "ReopenView", 1.0f, &ConveyerLeverCoverView::ReopenView);
    if (DragRotator* lever = handleRot.Get()) lever->Enable(true);
    UpdateHints();
}

void ConveyerLeverCoverView::ReopenView() {
    if (Level* l = level.Get()) l->OpenView(id);
}

void ConveyerLeverCoverView::UpdateHints() {
    const bool lineReady = armIsOn && conveyorIsOn && burnersAreOn;
    if (!coverOpen) {
        if (Slider* cover = coverSlider.Get(); cover && shapeIsCorrect && lineReady)
            cover->hintEnabled = true;
        return;
    }
    const ConveyorController* line = conveyorController.Get();
    const bool pressOn = line && line->pressIsOn;
    // With the line ready, the right shape and a press that is off, the hint asks for a start;
    // with a wrong shape and a press that is on, for a stop. The other two pairs give no hint.
    if (DragRotator* lever = handleRot.Get())
        lever->hintEnabled = lineReady && (shapeIsCorrect ? !pressOn : pressOn);
}

// Undoes the lock put on the lever by a start or stop.
void ConveyerLeverCoverView::ReEnableHandle() {
    if (DragRotator* lever = handleRot.Get()) lever->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterConveyerLeverCoverView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ConveyerLeverCoverView>("ConveyerLeverCoverView")
        .Inherit("View")
        .Field("conveyorController", &ConveyerLeverCoverView::conveyorController)
        .Field("coverSlider", &ConveyerLeverCoverView::coverSlider)
        .Field("handleRot", &ConveyerLeverCoverView::handleRot)
        .Field("gemPickup", &ConveyerLeverCoverView::gemPickup)
        .Field("entireCover", &ConveyerLeverCoverView::entireCover)
        .Operation("UpdateHints", &ConveyerLeverCoverView::UpdateHints)
        .Operation("ReEnableHandle", &ConveyerLeverCoverView::ReEnableHandle)
        .Operation("EnableGem", &ConveyerLeverCoverView::EnableGem)
        .Operation("ReopenView", &ConveyerLeverCoverView::ReopenView);
}

}  // namespace game

/*
 * Watches the activation slider and reports an action when it snaps into its far position.
 * ShowSlider opens the two lids, OnCyllinderPlaced gives the slider that far position, and Restart
 * puts it back after a wrong note so that it can be pushed again.
 */
#include "levels/level14/PianoSliderView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/Slider.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void PianoSliderView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                            const Payload&) {
    Slider* slider = activationSlider.Get();
    if (!component || component != slider || evt != ComponentEventType::Snap) return;
    // Snapping back to position 0 activates nothing but still makes the lever sound if the slider
    // was moved.
    if (slider->snapPosition == 1) ActivatePiano();
    if (slider->moved) SoundEngine::PlaySound("LVL14_shiftleverblow");
}

void PianoSliderView::ActivatePiano() {
    OnAction();
    SoundEngine::PlaySound("LVL14_organplayunlock");
}

void PianoSliderView::ShowSlider() {
    if (engine::GameObject* lid = sliderCover.Get())
        engine::Tween::RotateAround(lid, {0.0f, 1.0f, 0.0f}, -180.0f, 1.25f)
            .SetDelay(2.0f)
            .SetEase(engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL14_opencylindriclid", 1.0f, 2.0f);
    // The second lid waits 4.0 s and turns for 1.25 s, so the winding sound stops 5.25 s in, after
    // the first lid's turn ended at 3.25 s. Without this lid there is no completion to wait for,
    // and the sound stops at once.
    if (engine::GameObject* lid = comboCover.Get()) {
        engine::Ref<PianoSliderView> self(this);
        engine::Tween::RotateAround(lid, {0.0f, 1.0f, 0.0f}, -180.0f, 1.25f)
            .SetDelay(4.0f)
            .SetEase(engine::Ease::OutQuad)
            .OnComplete([self] {
                if (PianoSliderView* v = self.Get()) v->StopWindingLoop();
            });
    } else {
        StopWindingLoop();
    }
    SoundEngine::PlaySound("LVL14_opencylindriclid", 1.0f, 4.0f);
}

void PianoSliderView::StopWindingLoop() { SoundEngine::StopSound("LVL14_figurine_work_heavy_lp"); }

void PianoSliderView::OnCyllinderPlaced() {
    Slider* slider = activationSlider.Get();
    if (!slider) return;
    // Index 1 has to exist before it is written; a missing entry is filled with 0.
    if (slider->snapPositions.size() < 2) slider->snapPositions.resize(2, 0.0f);
    slider->snapPositions[1] = 1.0f;
    slider->hintEnabled = true;
}

void PianoSliderView::Restart() {
    if (Slider* slider = activationSlider.Get()) {
        // The snap index is cleared along with the progress, so the slider does not still count as
        // standing in position 1.
        slider->snapPosition = 0;
        slider->progress = slider->currentProgress = 0.0f;
        slider->SetPositionFromProgress(false);
    }
    SoundEngine::PlaySound("LVL14_shiftleverblow");
}

// ---- registration ------------------------------------------------------------------------

void RegisterPianoSliderView() {
    engine::ComponentRegistry::Instance()
        .Register<PianoSliderView>("PianoSliderView")
        .Inherit("View")
        .Field("activationSlider", &PianoSliderView::activationSlider)
        .Field("sliderCover", &PianoSliderView::sliderCover)
        .Field("comboCover", &PianoSliderView::comboCover);
}

}  // namespace game

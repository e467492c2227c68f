/*
 * Turns two slider positions into a two-digit shape index and keeps the lever cover told whether
 * it is the right one. Slider events move the pins and rings while dragging, and a stop recomputes
 * the index in UpdateShapeIndex. Init and SkipPuzzle bypass the sliders' events: they lock both
 * sliders at mid-travel, write CorrectShape directly and call OnComplete. ShowPuzzle moves the
 * matrix in and out, and the end of the way out switches the press on.
 */
#include "levels/level01/PressHeadView.h"

#include <algorithm>
#include <string>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/Slider.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/PressPin.h"

namespace game {

using engine::GameObject;
using engine::Tween;

void PressHeadView::Init() {
    Puzzle::Init();
    // The rest angles are the base for the ring turns in ReceiveComponentEvent; a missing ring
    // gets zeros to keep the indices aligned.
    rotElementsRotCache.clear();
    for (const auto& entry : rotElements)
        rotElementsRotCache.push_back(entry.Get() ? entry->transform().localEulerAngles() : glm::vec3(0.0f));
    // Both positions are set before UpdateShapeIndex reads them, which gives "11".
    if (Slider* s = slider1.Get()) s->snapPosition = 1;
    if (Slider* s = slider2.Get()) s->snapPosition = 1;
    UpdateShapeIndex();
    ShowPuzzle(false);
    // The head comes set and locked: the press stamps the lock's cast from the first stone on.
    // This is the room's own set-up, not a skip the player paid for, so it is not reported as
    // one (nor as the player configuring the shape).
    skipped = true;
    if (Slider* s = slider1.Get()) {
        s->Enable(false);
        s->progress = 0.5f;
        s->SetPositionFromProgress(true);
    }
    if (Slider* s = slider2.Get()) {
        s->Enable(false);
        s->progress = 0.5f;
        s->SetPositionFromProgress(true);
    }
    // Written directly, since setting the progress here does not itself recompute the index.
    currentShapeIndex = CorrectShape;
    OnComplete();
}

void PressHeadView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    // A missing slider is passed over, and the shape is still set as correct below.
    for (Slider* s : {slider1.Get(), slider2.Get()}) {
        if (!s) continue;
        s->Enable(false);
        s->progress = 0.5f;
        s->SetPositionFromProgress(false);
    }
    currentShapeIndex = CorrectShape;
    OnComplete();
}

// The base call comes first, so that the isComplete passed to the lever cover is the value after
// completion.
void PressHeadView::OnComplete(const Payload& data) {
    Puzzle::OnComplete(data);
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) {
        box->shapeIsCorrect = isComplete;
        box->UpdateHints();
    }
}

// Joins the digits as text, not as a sum: positions 1 and 3 give "13". A missing slider counts as
// 1, so with neither present the result is the correct "11".
void PressHeadView::UpdateShapeIndex() {
    const Slider* a = slider1.Get();
    const Slider* b = slider2.Get();
    currentShapeIndex = std::to_string(a ? a->snapPosition : 1) + std::to_string(b ? b->snapPosition : 1);
    if (currentShapeIndex == CorrectShape) {
        // Has to be read before isComplete is set on the next line, or it would be true on every
        // call, the first one from Init included.
        const bool initialised = isComplete || skipped;
        isComplete = true;
        // Only a shape the player set is reported; the start-up set-up is the room's.
        if (!correctShapeRecorded && initialised) {
            correctShapeRecorded = true;
            AnalyticsManager::TrackCustomEvent(AnalyticsManager::CONFIGURED_CORRECT_PRESS_SHAPE);
        }
    } else {
        isComplete = false;
    }
    // Once the cast sits in the lock, isComplete still follows the sliders, but the lever cover's
    // state and hints are left alone.
    if (castPartPlaced) return;
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) {
        box->shapeIsCorrect = isComplete;
        box->UpdateHints();
    }
}

// Stop recomputes the shape; Update only moves the parts that follow the slider, so the shape does
// not change in mid-drag.
void PressHeadView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    if (evt == ComponentEventType::Snap) SoundEngine::PlaySound("LVL1_leverswitchsmall");
    if (evt == ComponentEventType::Stop) UpdateShapeIndex();
    if (evt != ComponentEventType::Update) return;
    // component is not null here, so a match also proves that the slider exists and can be
    // dereferenced below.
    if (component == slider1.Get()) {
        for (const auto& entry : pins1)
            if (PressPin* pin = entry.Get()) pin->UpdatePosition(slider1->currentProgress);
    } else if (component == slider2.Get()) {
        const size_t n = std::min(rotElements.size(), rotElementsRotCache.size());
        for (size_t i = 0; i < n; ++i)
            if (GameObject* ring = rotElements[i].Get()) {
                glm::vec3 e = rotElementsRotCache[i];
                // Added to the cached angle and not to the present one, so repeated updates do not
                // pile up: a progress of 0.5 is always 40 degrees from rest.
                e.z += 80.0f * slider2->currentProgress;
                ring->transform().SetLocalEulerAngles(e);
            }
    }
}

// isShown makes repeated calls do nothing. This matters because the turns are relative: 90 degrees
// in and -90 out cancel only if showing and hiding alternate.
void PressHeadView::ShowPuzzle(bool show) {
    GameObject* matrix = entireMatrix.Get();
    if (show && !isShown) {
        isShown = true;
        // The objects are switched on before the matrix moves, and on the way out they are
        // switched off only after its turn, so they can be seen during it.
        for (const auto& entry : pressObjects)
            if (GameObject* o = entry.Get()) o->SetActive(true);
        if (!matrix) return;
        Tween::MoveLocalZ(matrix, 3.8f, 1.0f).SetDelay(0.5f);
        Tween::MoveLocalY(matrix, -19.5f, 2.0f).SetDelay(1.0f);
        Tween::RotateAround(matrix, {0.0f, 1.0f, 0.0f}, 90.0f, 1.5f).SetDelay(1.0f);
    } else if (!show && isShown) {
        isShown = false;
        if (!matrix) return;
        Tween::MoveLocalY(matrix, -22.04f, 1.0f);
        Tween::MoveLocalZ(matrix, 1.33f, 2.0f).SetDelay(0.2f);
        engine::Ref<PressHeadView> self(this);
        // The turn ends at 0.5 + 1.5 = 2 s, and only then is pressIsOn set and the hints
        // refreshed.
        Tween::RotateAround(matrix, {0.0f, 1.0f, 0.0f}, -90.0f, 1.5f).SetDelay(0.5f).OnComplete([self] {
            PressHeadView* v = self.Get();
            if (!v) return;
            for (const auto& entry : v->pressObjects)
                if (GameObject* o = entry.Get()) o->SetActive(false);
            if (ConveyorController* line = v->conveyorController.Get()) line->pressIsOn = true;
            if (ConveyerLeverCoverView* box = v->conveyerLeverView.Get()) box->UpdateHints();
        });
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterPressHeadView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // Run-time state such as castPartPlaced and isShown is not registered, so it starts from the
    // defaults in the class.
    registry.Register<PressHeadView>("PressHeadView")
        .Inherit("Puzzle")
        .Field("conveyorController", &PressHeadView::conveyorController)
        .Field("conveyerLeverView", &PressHeadView::conveyerLeverView)
        .Field("slider1", &PressHeadView::slider1)
        .Field("slider2", &PressHeadView::slider2)
        .Field("pins1", &PressHeadView::pins1)
        .Field("rotElements", &PressHeadView::rotElements)
        .Field("pressObjects", &PressHeadView::pressObjects)
        .Field("entireMatrix", &PressHeadView::entireMatrix)
        .Operation("SkipPuzzle", &PressHeadView::SkipPuzzle);
}

}  // namespace game

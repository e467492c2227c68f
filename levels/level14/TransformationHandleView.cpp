/*
 * Brings out a crank, lets the player wind it and then plays the piano's animation for a fixed
 * time. ShowHandle starts a chain in which each stage begins when the one before ends: slide out,
 * unfold the arms, enable the rotator and open the view. From then on the rotator's events drive
 * OnHandleUpdate, which locks the crank past its threshold and schedules StartPianoTransform. That
 * one switches the animator on and schedules its switching off.
 */
#include "levels/level14/TransformationHandleView.h"

#include <cmath>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

// Without a maxAngle other than 0 the crank can never count as wound, so the limit is checked at
// load.
void TransformationHandleView::OnLoaded() {
    if (const Rotator* r = handleRot.Get()) content::CheckLimit(*this, "handleRot.maxAngle", r->maxAngle);
}

void TransformationHandleView::Init() {
    View::Init();
    // Locked until OnElementsExpanded, so the crank cannot be turned while it is still folded.
    if (Rotator* r = handleRot.Get()) r->Enable(false);
    // The piano stands still until the crank is wound (a scene cannot author an animator off).
    DisablePianoAnimator();
}

void TransformationHandleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType,
                                                     const Payload&) {
    if (component && component == handleRot.Get()) OnHandleUpdate();
}

// Without a crank object there is nothing to slide, and the chain goes straight on to the arms
// instead of stopping here.
void TransformationHandleView::ShowHandle() {
    engine::GameObject* crank = entireHandle.Get();
    if (!crank) {
        Expandhandle();
        return;
    }
    // The callback runs long after this call returns, so it holds a reference and looks the view
    // up again rather than keeping a raw pointer.
    engine::Ref<TransformationHandleView> self(this);
    engine::Tween::MoveLocalZ(crank, -2.2f, 1.2f)
        .SetDelay(1.5f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (TransformationHandleView* v = self.Get()) v->Expandhandle();
        });
}

// Turns each arm by -90 degrees about the z axis. Empty entries are skipped, so for a list of
// {empty, A, B} it is A that carries the completion callback.
void TransformationHandleView::Expandhandle() {
    engine::Ref<TransformationHandleView> self(this);
    bool first = true;
    for (const auto& entry : handleElements) {
        engine::GameObject* arm = entry.Get();
        if (!arm) continue;
        engine::Tween t =
            engine::Tween::RotateAround(arm, {0.0f, 0.0f, 1.0f}, -90.0f, 0.3f).SetEase(engine::Ease::InQuad);
        // All arms turn together; the first one's end stands for all of them.
        if (first)
            t.OnComplete([self] {
                if (TransformationHandleView* v = self.Get()) v->OnElementsExpanded();
            });
        // Cleared only after a real arm has been started; an empty entry leaves it set for the
        // next one.
        first = false;
    }
    // Still true when the list is empty or holds only empty entries. No tween would then report an
    // end, so the next stage is called directly.
    if (first) OnElementsExpanded();
}

void TransformationHandleView::OnElementsExpanded() {
    if (Rotator* r = handleRot.Get()) r->Enable(true);
    SetCamera(1);
    if (Level* l = level.Get()) l->OpenView(id, 0.25f);
}

void TransformationHandleView::OnHandleUpdate() {
    Rotator* r = handleRot.Get();
    if (!r) return;
    // With a maxAngle of 100, a target of 75 is not enough and 76 is. The test reads the target,
    // not the shown angle, so the crank counts as wound before it has visibly caught up.
    if (!handleWinded && r->maxAngle != 0.0f && r->targetAngle > r->maxAngle * WoundShare) {
        handleWinded = true;
        r->Enable(false);
        // The rest of the turn happens without the player. The jump widens the gap to the shown
        // angle, which is what UpdateRotSound reads below.
        r->targetAngle = r->maxAngle;
        OnAction();
        content::InvokeNamed(*this, "StartPianoTransform", 1.5f,
                             &TransformationHandleView::StartPianoTransform);
        SoundEngine::PlaySound("LVL14_windupmechanism");
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::TRANSFORMATION_HANDLE_WINDED);
    }
    UpdateRotSound();
}

// Uses the gap between target and shown angle as a measure of motion. The loop starts at 8 degrees
// and fades below 2; a gap of 5 changes nothing either way, which keeps the sound from flickering
// around a single threshold.
void TransformationHandleView::UpdateRotSound() {
    const Rotator* r = handleRot.Get();
    if (!r) return;
    const float d = std::fabs(r->targetAngle - r->currentAngle);
    if (d >= 8.0f && !rotSoundIsPlaying) {
        SoundEngine::PlaySound("LVL15_pendulum_work_lp");
        rotSoundIsPlaying = true;
    } else if (d < 2.0f && rotSoundIsPlaying) {
        SoundEngine::FadeOutSound("LVL15_pendulum_work_lp", 0.25f);
        rotSoundIsPlaying = false;
    }
}

void TransformationHandleView::StartPianoTransform() {
    if (engine::GameObject* piano = entirePiano.Get())
        if (auto* animator = piano->GetComponent<engine::Animator>()) animator->SetEnabled(true);
    SoundEngine::PlaySound("LVL14_pipeshideopenlid");
    // The animator gets 10 from here before it is switched off again; a longer animation needs a
    // larger value.
    content::InvokeNamed(*this, "DisablePianoAnimator", 10.0f,
                         &TransformationHandleView::DisablePianoAnimator);
}

// Serves both ends: Init calls it to hold the piano still, and StartPianoTransform schedules it
// for when the animation has run.
void TransformationHandleView::DisablePianoAnimator() {
    if (engine::GameObject* piano = entirePiano.Get())
        if (auto* animator = piano->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterTransformationHandleView() {
    engine::ComponentRegistry::Instance()
        .Register<TransformationHandleView>("TransformationHandleView")
        .Inherit("View")
        .Field("handleRot", &TransformationHandleView::handleRot)
        .Field("entirePiano", &TransformationHandleView::entirePiano)
        .Field("entireHandle", &TransformationHandleView::entireHandle)
        .Field("handleElements", &TransformationHandleView::handleElements)
        .Operation("StartPianoTransform", &TransformationHandleView::StartPianoTransform)
        .Operation("DisablePianoAnimator", &TransformationHandleView::DisablePianoAnimator);
}

}  // namespace game

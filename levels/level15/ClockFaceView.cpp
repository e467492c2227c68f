/*
 * Hides the lever at start, raises it when ShowHandle is called, and turns one sufficient pull
 * into a single report through OnAction. Init stores the lever's resting position, which the tween
 * in ShowHandle later aims for. The lever is enabled in OnHandleShown and disabled again as soon
 * as the pull is accepted.
 */
#include "levels/level15/ClockFaceView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void ClockFaceView::OnLoaded() {
    if (const DragRotator* r = handleRot.Get()) content::CheckLimit(*this, "handleRot.maxAngle", r->maxAngle);
}

void ClockFaceView::Init() {
    View::Init();
    if (DragRotator* lever = handleRot.Get()) lever->Enable(false);
    if (engine::GameObject* h = handle.Get()) {
        h->SetActive(false);
        // Read before the move below, otherwise the tween would end at the hidden place. Both
        // positions are local, so they match up only if the lever and hiddenPos share a parent
        // space.
        handlePosCache = h->transform().localPosition();
        if (const engine::GameObject* hidden = hiddenPos.Get())
            h->transform().SetLocalPosition(hidden->transform().localPosition());
    }
}

void ClockFaceView::ShowHandle() {
    SoundEngine::PlaySound("LVL15_leverpopup", 1.0f, 2.5f);
    engine::GameObject* h = handle.Get();
    if (!h) {
        OnHandleShown();
        return;
    }
    h->SetActive(true);
    engine::Ref<ClockFaceView> self(this);
    // Delay plus rise end 3 s after the call; only then does OnHandleShown enable the lever and
    // end the cut-scene.
    engine::Tween::MoveLocal(h, handlePosCache, RiseTime)
        .SetDelay(RiseDelay)
        .SetEase(engine::Ease::InQuad)
        .SetOwner(*this)
        .OnComplete([self] {
            if (ClockFaceView* view = self.Get()) view->OnHandleShown();
        });
}

void ClockFaceView::OnHandleShown() {
    if (DragRotator* lever = handleRot.Get()) lever->Enable(true);
    isCutScene = false;
}

void ClockFaceView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    DragRotator* lever = handleRot.Get();
    if (!component || component != lever || handlePulled || lever->maxAngle == 0.0f) return;
    // With a maxAngle of 90 the pull counts once targetAngle is above 58.5, and the angle is then
    // set to the full 90.
    if (!(lever->targetAngle > lever->maxAngle * PullShare)) return;
    // Set before the lever is touched, so an event sent in response to the lines below is turned
    // away by the check above.
    handlePulled = true;
    lever->Enable(false, true);
    lever->targetAngle = lever->maxAngle;
    OnAction();
    SoundEngine::PlaySound("LVL15_leverswitchreversetime");
    SoundEngine::FadeOutSound("LVL15_propeller_work_lp", 0.35f);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::CLOCK_LEVER_PULLED);
}

// ---- registration ------------------------------------------------------------------------

void RegisterClockFaceView() {
    engine::ComponentRegistry::Instance()
        .Register<ClockFaceView>("ClockFaceView")
        .Inherit("View")
        .Field("handleRot", &ClockFaceView::handleRot)
        .Field("handle", &ClockFaceView::handle)
        .Field("hiddenPos", &ClockFaceView::hiddenPos);
}

}  // namespace game

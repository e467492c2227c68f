/*
 * Runs a three-step puzzle driven by events from one handle and one touch target. Turning the
 * handle far enough opens the mechanism and enables the target; touching the target slides the
 * shaft in, which unlocks the handle again; turning the handle back closes the mechanism. OnClosed
 * then spins the cogs, tells the lever cover view that the conveyor is on and reports the action.
 * The flags mechanismOpen, shaftInstalled and mechanismClosed keep the steps in this order, and
 * delayed callbacks hold a Ref to the view that they check before use.
 */
#include "levels/level01/SideMachanismView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/IdleRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void SideMachanismView::Init() {
    View::Init();
    if (engine::GameObject* shaft = driveShaft.Get()) shaft->SetActive(false);
    if (Touchable* target = driveShaftTarget.Get()) target->Enable(false);
    UpdateHints();
}

// The hint is worked out only when this runs, so code that changes driveShaftCollected has to call
// it for the handle to show the change.
void SideMachanismView::UpdateHints() {
    if (DragRotator* handle = handleRot.Get()) handle->hintEnabled = driveShaftCollected && !mechanismClosed;
}

void SideMachanismView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    DragRotator* handle = handleRot.Get();
    // Component is not null here, so a match also proves that handle is not null. OpenMechanism
    // and CloseMechanism rely on this and use the handle unchecked.
    if (component == handle) {
        // Closing needs the shaft in place. With a maxAngle of 90 the mechanism opens above 54 and
        // closes below 45, and the gap between keeps one small movement from counting as both.
        if (shaftInstalled && !mechanismClosed && handle->targetAngle < handle->maxAngle * CloseShare)
            CloseMechanism();
        else if (!mechanismOpen && handle->targetAngle > handle->maxAngle * OpenShare)
            OpenMechanism();
    } else if (component == driveShaftTarget.Get()) {
        PlaceShaft();
    }
}

void SideMachanismView::OpenMechanism() {
    mechanismOpen = true;
    DragRotator* handle = handleRot.Get();
    handle->Enable(false, true);
    // Driving the handle to its maximum also leaves it above the closing limit, so once it is
    // enabled again the player has to turn it back to close.
    handle->targetAngle = handle->maxAngle;
    if (engine::GameObject* whole = entireMechanism.Get())
        engine::Tween::RotateAround(whole, {1.0f, 0.0f, 0.0f}, -30.0f, 1.0f)
            .SetDelay(0.5f)
            .SetEase(engine::Ease::OutQuad);
    SetCamera(1);
    // The view is opened again half a second after the camera index changes; PlaceShaft does the
    // same when it returns to camera 0.
    content::InvokeNamed(*this, "Reopen", 0.5f, &SideMachanismView::Reopen);
    if (Touchable* target = driveShaftTarget.Get()) target->Enable(true);
    SoundEngine::PlaySound("LVL1_leverswitch");
    // Half a second matches the delay of the tilt above, so the arm is heard as it begins to move.
    content::InvokeNamed(*this, "PlayArmSwitch", 0.5f, &SideMachanismView::PlayArmSwitch);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::SIDE_MECHANISM_OPENED);
}

void SideMachanismView::PlayArmSwitch() { SoundEngine::PlaySound("LVL1_leverswitcharm"); }

void SideMachanismView::Reopen() {
    if (Level* l = level.Get()) l->OpenView(id);
}

void SideMachanismView::PlaceShaft() {
    SoundEngine::PlaySound("LVL1_insertpart");
    engine::Ref<SideMachanismView> self(this);
    // Shared by the animated path and the path without a shaft object, so a scene lacking that
    // object can still be finished.
    auto installed = [self] {
        SideMachanismView* v = self.Get();
        if (!v) return;
        v->shaftInstalled = true;
        if (DragRotator* handle = v->handleRot.Get()) handle->Enable(true);
        v->SetCamera(0);
        content::InvokeNamed(*v, "Reopen", 0.5f, &SideMachanismView::Reopen);
    };
    engine::GameObject* shaft = driveShaft.Get();
    if (!shaft) {
        installed();
        return;
    }
    // The rest position has to be read before the shaft is moved. Only y differs at the start, so
    // the shaft travels straight along that axis from -0.3 to its place.
    const glm::vec3 rest = shaft->transform().localPosition();
    shaft->transform().SetLocalPosition({rest.x, -0.3f, rest.z});
    shaft->SetActive(true);
    engine::Tween::MoveLocal(shaft, rest, 0.75f).SetEase(engine::Ease::InQuad).OnComplete(installed);
}

void SideMachanismView::CloseMechanism() {
    mechanismClosed = true;
    DragRotator* handle = handleRot.Get();
    handle->Enable(false, true);
    handle->targetAngle = handle->minAngle;
    SoundEngine::PlaySound("LVL1_leverswitch");
    SoundEngine::PlaySound("LVL1_linestart", 1.0f, 0.5f);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::SIDE_MECHANISM_CLOSED);
    engine::GameObject* whole = entireMechanism.Get();
    if (!whole) {
        OnClosed();
        return;
    }
    engine::Ref<SideMachanismView> self(this);
    // Undoes the -30 degree tilt of OpenMechanism about the same axis. OnClosed waits for the end,
    // 1.5 seconds from now with the delay.
    engine::Tween::RotateAround(whole, {1.0f, 0.0f, 0.0f}, 30.0f, 1.0f)
        .SetDelay(0.5f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (SideMachanismView* v = self.Get()) v->OnClosed();
        });
}

void SideMachanismView::OnClosed() {
    // Hung under the big cog, the shaft turns along with it once the cog starts.
    if (engine::GameObject* shaft = driveShaft.Get())
        if (IdleRotator* cog = bigCog.Get()) shaft->transform().SetParent(&cog->transform(), true);
    for (IdleRotator* cog : {bigCog.Get(), smallCog.Get()}) {
        if (!cog) continue;
        cog->StartIdle();
        cog->SpeedUpToMax(0.0f);
    }
    content::InvokeNamed(*this, "StartLineSound", 2.0f, &SideMachanismView::StartLineSound);
    if (ConveyerLeverCoverView* box = conveyerLeverView.Get()) {
        // The flag is set before UpdateHints so that the refresh sees the conveyor running.
        box->conveyorIsOn = true;
        box->UpdateHints();
    }
    OnAction();
}

void SideMachanismView::StartLineSound() { SoundEngine::PlaySound("LVL1_line_work_lp", 0.1f); }

// ---- registration ------------------------------------------------------------------------

void RegisterSideMachanismView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<SideMachanismView>("SideMachanismView")
        .Inherit("View")
        .Field("driveShaftTarget", &SideMachanismView::driveShaftTarget)
        .Field("handleRot", &SideMachanismView::handleRot)
        .Field("entireMechanism", &SideMachanismView::entireMechanism)
        .Field("driveShaft", &SideMachanismView::driveShaft)
        .Field("bigCog", &SideMachanismView::bigCog)
        .Field("smallCog", &SideMachanismView::smallCog)
        .Field("conveyerLeverView", &SideMachanismView::conveyerLeverView)
        .Operation("UpdateHints", &SideMachanismView::UpdateHints)
        .Operation("Reopen", &SideMachanismView::Reopen)
        .Operation("PlayArmSwitch", &SideMachanismView::PlayArmSwitch)
        .Operation("StartLineSound", &SideMachanismView::StartLineSound);
}

}  // namespace game

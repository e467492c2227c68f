/*
 * Turns one pull of the lever into one of two timed sequences, chosen by hasPower at the moment
 * the lever snaps. Without power the engine body rises a little, sinks back and the lever is armed
 * again, so the cycle can repeat. With power the view is switched off in the level and the body
 * rises to its final height. Both sequences are chains of named delayed calls and tween
 * completions, and the tweens belong to this view.
 */
#include "levels/level03/WheelsLeverView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/SideContainersView.h"
#include "levels/level03/WheelsController.h"

namespace game {

// TryLift reads the flag only when the lever is pulled, so power that arrives during a failed try
// does not change that try; the next pull gets the real lift.
void WheelsLeverView::OnPowerStarted() {
    hasPower = true;
    level3::EnableHint(leverRot.Get());
    if (WheelsController* w = wheelsController.Get()) w->StartRotation();
}

void WheelsLeverView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                            const Payload&) {
    DragRotator* lever = leverRot.Get();
    // The null test comes first because an unset leverRot is null too and would match a null
    // component. Past this line lever is known to be non-null.
    if (!component || component != lever || evt != ComponentEventType::Snap) return;
    if (lever->snapPosition != PulledSnap) return;
    // The lever stays off while the engine moves. OnFailedFallDone turns it back on, and the
    // powered path leaves it off.
    lever->Enable(false);
    TryLift();
}

void WheelsLeverView::TryLift() {
    if (hasPower)
        PoweredLift();
    else
        FailedLift();
}

void WheelsLeverView::Shake() {
    if (Level* l = level.Get()) l->Shake(1.0f, 1.0f, true);
}

void WheelsLeverView::FailedLift() {
    OnAction();
    level3::Particles(steam, true);
    SoundEngine::PlaySound("LVL3_steamwheelstartfail");
    content::InvokeNamed(*this, "Shake", 1.0f, &WheelsLeverView::Shake);
    // Counted from the pull, the rise starts at 1 s and ends at 4 s, then the 2 s fall ends at 6
    // s. With no body to move, the 6 s delay re-arms the lever at that same moment.
    if (engine::GameObject* body = entireMechanism.Get())
        engine::Tween::MoveLocalY(body, FailedHeight, 3.0f)
            .SetDelay(1.0f)
            .SetEase(engine::Ease::OutQuad)
            .SetOwner(*this)
            .OnComplete([this] { OnFailedRiseDone(); });
    else
        content::InvokeNamed(*this, "OnFailedFallDone", 6.0f, &WheelsLeverView::OnFailedFallDone);
}

void WheelsLeverView::OnFailedRiseDone() {
    // These delays count from the top of the rise: steam stops a quarter of the way into the 2 s
    // fall, and the second shake comes half a second before the body is back at rest.
    content::InvokeNamed(*this, "StopSteam", 0.5f, &WheelsLeverView::StopSteam);
    content::InvokeNamed(*this, "Shake", 1.5f, &WheelsLeverView::Shake);
    if (engine::GameObject* body = entireMechanism.Get())
        engine::Tween::MoveLocalY(body, RestHeight, 2.0f)
            .SetEase(engine::Ease::InQuad)
            .SetOwner(*this)
            .OnComplete([this] { OnFailedFallDone(); });
}

void WheelsLeverView::OnFailedFallDone() {
    // The lever comes back up, ready for another try.
    if (DragRotator* lever = leverRot.Get()) {
        // Clearing the snap position drops the old PulledSnap value, which ReceiveComponentEvent
        // tests for. Target and snap are set before the lever is enabled, so it comes back already
        // in its raised state.
        lever->targetAngle = lever->maxAngle;
        lever->snapPosition = 0;
        lever->Enable(true);
    }
}

void WheelsLeverView::StopSteam() { level3::Particles(steam, false); }

void WheelsLeverView::PoweredLift() {
    OnAction();
    content::InvokeNamed(*this, "Shake", 0.5f, &WheelsLeverView::Shake);
    if (SideContainersView* containers = sideContainersView.Get()) containers->EnableHexagramHints();
    SoundEngine::PlaySound("LVL3_steamwheelstart");
    if (engine::ParticleSystem* s = steam.Get()) {
        const glm::vec3 p = s->transform().localPosition();
        // Only the height changes; x and z are kept. This is done before the steam starts, so that
        // it starts from the new height.
        s->transform().SetLocalPosition({p.x, -1.0f, p.z});
    }
    level3::Particles(steam, true);
    // The rise begins 1 s from now and lasts 10 s, so OnMechanismLifted runs about 11 s after the
    // pull, long after the view has been switched off below.
    content::InvokeNamed(*this, "RiseMechanism", 1.0f, &WheelsLeverView::RiseMechanism);
    if (Level* l = level.Get()) l->EnableView(id, false);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::TRAIN_MECHANISM_LIFTED);
}

void WheelsLeverView::RiseMechanism() {
    // Without a body the sequence ends here and OnMechanismLifted is not reached.
    if (engine::GameObject* body = entireMechanism.Get())
        engine::Tween::MoveLocalY(body, LiftedHeight, 10.0f)
            .SetEase(engine::Ease::InOutQuad)
            .SetOwner(*this)
            .OnComplete([this] { OnMechanismLifted(); });
}

void WheelsLeverView::OnMechanismLifted() {
    Shake();
    if (engine::ParticleSystem* s = steam.Get()) s->emissionRate = 40.0f;
}

// ---- registration ------------------------------------------------------------------------

void RegisterWheelsLeverView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    // The names of the delayed calls are the same strings that InvokeNamed receives, so keep both
    // in step. hasPower is registered as a field as well, so scene data can set it.
    registry.Register<WheelsLeverView>("WheelsLeverView")
        .Inherit("View")
        .Field("sideContainersView", &WheelsLeverView::sideContainersView)
        .Field("wheelsController", &WheelsLeverView::wheelsController)
        .Field("steam", &WheelsLeverView::steam)
        .Field("leverRot", &WheelsLeverView::leverRot)
        .Field("entireMechanism", &WheelsLeverView::entireMechanism)
        .Field("hasPower", &WheelsLeverView::hasPower)
        .Operation("OnPowerStarted", &WheelsLeverView::OnPowerStarted)
        .Operation("Shake", &WheelsLeverView::Shake)
        .Operation("StopSteam", &WheelsLeverView::StopSteam)
        .Operation("RiseMechanism", &WheelsLeverView::RiseMechanism)
        .Operation("OnFailedFallDone", &WheelsLeverView::OnFailedFallDone);
}

}  // namespace game

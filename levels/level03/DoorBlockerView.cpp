/*
 * Lifts the door's shield once two connections exist, this view's cog and the one in the
 * mechanism's top view. PlaceCog covers the case where the top one came first; for the other order
 * LiftShield can be called from outside and does nothing until the cog is in. Both ways end in
 * OnShieldLifted, which completes the view.
 */
#include "levels/level03/DoorBlockerView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/MechanismTopView.h"
#include "levels/level03/WheelsController.h"

namespace game {

void DoorBlockerView::Init() {
    View::Init();
    // The rest position has to be read before PlaceCog moves the cog, since it is the end point of
    // the slide.
    if (const engine::GameObject* c = connectionCog.Get()) cogRest = c->transform().localPosition();
    level3::Show(connectionCog, false);
}

void DoorBlockerView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                            const Payload&) {
    if (component && component == useCogTarget.Get() && evt == ComponentEventType::Action) PlaceCog();
}

void DoorBlockerView::PlaceCog() {
    // Must be set before LiftShield is called below, which returns at once without it.
    hasConnection = true;
    if (engine::GameObject* c = connectionCog.Get()) {
        // Only x differs from the rest position, so the cog slides straight in. It is moved before
        // it is made active, so it never shows at rest first.
        c->transform().SetLocalPosition({CogStartX, cogRest.y, cogRest.z});
        engine::Tween::MoveLocal(c, cogRest, 0.25f).SetEase(engine::Ease::OutQuad);
        c->SetActive(true);
    }
    SoundEngine::PlaySound("LVL3_insertgear");
    if (WheelsController* w = wheelsController.Get()) w->OnFrontConnectionPlaced();
    if (const MechanismTopView* top = mechanismTopView.Get(); top && top->hasConnection) LiftShield(0.0f);
}

void DoorBlockerView::LiftShield(float delay) {
    if (!hasConnection) return;
    // OnShieldLifted lifts this lock and stops the looping sound, so each path below has to end
    // there. A missing shield therefore waits out the same delay plus ShieldTime.
    if (Level* l = level.Get()) l->Lock(true, 8.0f);
    SoundEngine::PlaySound("LVL3_steamwheel_2nd-gear_lp", 0.65f, 0.25f);
    // The callback captures this component directly, so the tween is tied to it as its owner.
    if (engine::GameObject* shield = blockerShield.Get())
        engine::Tween::RotateAround(shield, {0.0f, 1.0f, 0.0f}, ShieldTurn, ShieldTime)
            .SetDelay(delay)
            .SetEase(engine::Ease::InQuad)
            .SetOwner(*this)
            .OnComplete([this] { OnShieldLifted(); });
    else
        content::InvokeNamed(*this, "OnShieldLifted", delay + ShieldTime, &DoorBlockerView::OnShieldLifted);
}

void DoorBlockerView::OnShieldLifted() {
    SoundEngine::StopSound("LVL3_steamwheel_2nd-gear_lp");
    if (Level* l = level.Get()) {
        l->Lock(false);
        l->Shake(1.0f, 1.0f, true);
    }
    // Comes last, when the sound has stopped and the level is unlocked again.
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorBlockerView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<DoorBlockerView>("DoorBlockerView")
        .Inherit("View")
        .Field("wheelsController", &DoorBlockerView::wheelsController)
        .Field("mechanismTopView", &DoorBlockerView::mechanismTopView)
        .Field("useCogTarget", &DoorBlockerView::useCogTarget)
        .Field("connectionCog", &DoorBlockerView::connectionCog)
        .Field("blockerShield", &DoorBlockerView::blockerShield)
        .Field("hasConnection", &DoorBlockerView::hasConnection)
        .Operation("OnShieldLifted", &DoorBlockerView::OnShieldLifted);
}

}  // namespace game

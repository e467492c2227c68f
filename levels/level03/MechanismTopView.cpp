/*
 * Runs two unrelated interactions on top of the engine: seating a cog and opening a clamp over a
 * gem. Init hides the cog and switches off its seat and the gem, and each is released by its own
 * step. Placing the cog informs the wheels controller and then reports through OnAction, while
 * opening the clamp only leads to the gem becoming available.
 */
#include "levels/level03/MechanismTopView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/WheelsController.h"

namespace game {

void MechanismTopView::OnLoaded() {
    if (const Touchable* tap = clampTap.Get()) {
        content::CheckTapKeepsTarget(*this, "clampTap", tap, "clamp1", clamp1.Get());
        content::CheckTapKeepsTarget(*this, "clampTap", tap, "clamp2", clamp2.Get());
    }
}

void MechanismTopView::Init() {
    View::Init();
    // The authored position is the cog's seat; it is read here because PlaceCog moves the cog away
    // from it before sliding it back.
    if (const engine::GameObject* c = cog.Get()) cogRest = c->transform().localPosition();
    level3::Show(cog, false);
    level3::EnableControl(gemPickup.Get(), false);
    level3::EnableControl(useCogTarget.Get(), false);
}

// The seat has been off since Init, so a cog cannot be placed before this call.
void MechanismTopView::OnTrainMechanismActivated() { level3::EnableControl(useCogTarget.Get(), true); }

void MechanismTopView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                             const Payload&) {
    if (!component || evt != ComponentEventType::Action) return;
    if (component == useCogTarget.Get())
        PlaceCog();
    else if (component == clampTap.Get())
        OpenClamp();
}

void MechanismTopView::PlaceCog() {
    // Set before OnAction below, so whoever reads the flag in response to the report finds it
    // true.
    hasConnection = true;
    if (engine::GameObject* c = cog.Get()) {
        // Only x differs from the seat: the cog appears at x 0.65 and slides along that axis to
        // cogRest.x in a quarter of a second.
        c->transform().SetLocalPosition({CogStartX, cogRest.y, cogRest.z});
        c->SetActive(true);
        engine::Tween::MoveLocal(c, cogRest, 0.25f).SetEase(engine::Ease::OutQuad);
    }
    SoundEngine::PlaySound("LVL3_insertgear");
    SoundEngine::PlaySound("LVL3_steamwheel_1st-gear_lp", 0.65f, 0.25f);
    if (WheelsController* w = wheelsController.Get()) w->OnConnectionPlaced();
    OnAction();
}

// The halves turn 90 degrees in opposite directions over 0.5 s. The gem is enabled at 0.25 s, when
// the OutQuad ease has done three quarters of the turn, about 67 degrees, so it can be taken
// before the clamp comes to rest.
void MechanismTopView::OpenClamp() {
    if (engine::GameObject* c = clamp1.Get())
        engine::Tween::RotateAround(c, {1.0f, 0.0f, 0.0f}, 90.0f, 0.5f).SetEase(engine::Ease::OutQuad);
    if (engine::GameObject* c = clamp2.Get())
        engine::Tween::RotateAround(c, {1.0f, 0.0f, 0.0f}, -90.0f, 0.5f).SetEase(engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL3_openleftgrille");
    content::InvokeNamed(*this, "EnableGem", 0.25f, &MechanismTopView::EnableGem);
}

void MechanismTopView::EnableGem() { level3::EnableControl(gemPickup.Get(), true); }

// ---- registration ------------------------------------------------------------------------

void RegisterMechanismTopView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<MechanismTopView>("MechanismTopView")
        .Inherit("View")
        .Field("wheelsController", &MechanismTopView::wheelsController)
        .Field("clampTap", &MechanismTopView::clampTap)
        .Field("gemPickup", &MechanismTopView::gemPickup)
        .Field("useCogTarget", &MechanismTopView::useCogTarget)
        .Field("cog", &MechanismTopView::cog)
        .Field("clamp1", &MechanismTopView::clamp1)
        .Field("clamp2", &MechanismTopView::clamp2)
        .Field("hasConnection", &MechanismTopView::hasConnection)
        .Operation("OnTrainMechanismActivated", &MechanismTopView::OnTrainMechanismActivated)
        .Operation("EnableGem", &MechanismTopView::EnableGem);
}

}  // namespace game

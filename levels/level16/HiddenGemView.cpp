/*
 * Responds to two components: the obstacle's tap throws the brick and soon afterwards enables the
 * gem, and the gem's pickup shuts the nook. Shutting goes through the level, which switches views
 * and room targets by id.
 */
#include "levels/level16/HiddenGemView.h"

#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void HiddenGemView::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "obstacleTap", obstacleTap.Get(), "obstacle", obstacle.Get());
}

void HiddenGemView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // A null component must not match an unset reference, which would throw the brick or close the
    // view without a tap.
    if (!component) return;
    if (component == obstacleTap.Get())
        ThrowObstacle();
    else if (component == gemPickup.Get())
        DisableView();
}

// One vector serves as both force and torque, so the brick spins about the axis it flies along,
// and in AR the scale applies to both.
void HiddenGemView::ThrowObstacle() {
    const Level* l = level.Get();
    if (l && l->gameMode == Game::GameMode::AR) throwDirection *= content::ARImpulseScale();
    if (engine::GameObject* brick = obstacle.Get()) {
        // A brick without a body is not pushed but is still destroyed after 5 s, so it does not
        // block the nook for good.
        if (engine::Rigidbody* body = content::ReleaseBody(*this, "obstacle", brick)) {
            body->AddRelativeForce(throwDirection, engine::ForceMode::Impulse);
            body->AddRelativeTorque(throwDirection, engine::ForceMode::Impulse);
        }
        content::DestroyLater(brick, 5.0f);
    }
    // Scheduled outside the brick test, so the gem becomes available even when no obstacle object
    // is set. At 0.15 s this comes well before the brick is destroyed.
    content::InvokeNamed(*this, "EnableGemPickup", 0.15f, &HiddenGemView::EnableGemPickup);
    SoundEngine::PlaySound("LVL2_thorwbrick");
}

void HiddenGemView::EnableGemPickup() {
    // Gone when an earlier play collected it: the nook then stays open and empty.
    if (Touchable* gem = gemPickup.Get()) gem->Enable(true);
}

void HiddenGemView::DisableView() {
    Level* l = level.Get();
    if (!l) return;
    l->EnableView(id, false);
    // The room target has an id of its own, so switching off the view does not cover it. Both
    // calls are needed to close the nook from the inside and from the room.
    if (const Interactable* own = interactable.Get()) l->EnableInteractable(own->id, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterHiddenGemView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // EnableGemPickup is registered under the same string that ThrowObstacle gives to InvokeNamed.
    registry.Register<HiddenGemView>("HiddenGemView")
        .Inherit("View")
        .Field("obstacleTap", &HiddenGemView::obstacleTap)
        .Field("obstacle", &HiddenGemView::obstacle)
        .Field("gemPickup", &HiddenGemView::gemPickup)
        .Field("throwDirection", &HiddenGemView::throwDirection)
        .Operation("EnableGemPickup", &HiddenGemView::EnableGemPickup);
}

}  // namespace game

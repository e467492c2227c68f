/*
 * Turns the player's work on the machine into motion, sound and a single report. Touches arrive
 * through ReceiveComponentEvent: the axle target places the gear, and each report from the gear
 * moves the blocker in proportion to its angle. BlockerRemoved and LeverPulled are registered
 * operations, called by name, and each keeps a flag that lets it act only once. LeverPulled ends
 * the sequence by reporting the action and turning on the next hints.
 */
#include "levels/level16/LeverMechanismView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/ItemPlacement.h"
#include "framework/Rotator.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void LeverMechanismView::OnLoaded() {
    // OnGearUpdate uses this limit as its divisor, so it is looked at on load, before the gear can
    // turn.
    if (const Rotator* r = gearRot.Get()) content::CheckLimit(*this, "gearRot.maxAngle", r->maxAngle);
    if (const DragRotator* r = leverRot.Get()) content::CheckLimit(*this, "leverRot.minAngle", r->minAngle);
}

void LeverMechanismView::Init() {
    View::Init();
    // Must be read before the gear first moves: OnGearUpdate counts each blocker position from
    // this one, so a value taken later would shift the whole travel.
    if (engine::GameObject* blocker = metalBlocker.Get())
        blockerPosCache = blocker->transform().localPosition();
    if (engine::GameObject* placed = gear.Get()) placed->SetActive(false);
    if (Rotator* r = gearRot.Get()) r->Enable(false);
    if (DragRotator* r = leverRot.Get()) r->Enable(false);
}

void LeverMechanismView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == gearRot.Get())
        OnGearUpdate();
    else if (component == gearTarget.Get())
        PlaceGear();
}

void LeverMechanismView::PlaceGear() {
    if (ItemPlacement* placement = gearPlacement.Get()) placement->Place();
}

void LeverMechanismView::OnGearUpdate() {
    Rotator* r = gearRot.Get();
    if (!r) return;
    // The share of the full turn. With moveDistance 2.3, a gear at half of maxAngle puts the
    // blocker 1.15 below its cached x. Counting from the cached position keeps repeated updates
    // from adding up, and the blocker comes back if the gear turns back.
    const float f = content::SafeRatio(r->currentAngle, r->maxAngle);
    if (engine::GameObject* blocker = metalBlocker.Get())
        blocker->transform().SetLocalPosition(
            {blockerPosCache.x - f * moveDistance, blockerPosCache.y, blockerPosCache.z});
}

void LeverMechanismView::BlockerRemoved() {
    if (blockerRemoved) return;
    blockerRemoved = true;
    content::InvokeNamed(*this, "StopRotateSound", 0.4f, &LeverMechanismView::StopRotateSound);
}

void LeverMechanismView::StopRotateSound() {
    SoundEngine::FadeSound("LVL16_rotategear_lp", 0.0f, 0.1f);
    SoundEngine::PlaySound("LVL16_rotategearend");
}

void LeverMechanismView::LeverPulled() {
    if (leverPulled) return;
    // Set before OnAction, so a listener that leads back here finds the pull already reported.
    leverPulled = true;
    OnAction();
    UpdateLevelHints();
}

void LeverMechanismView::UpdateLevelHints() {
    if (Slider* drawer = drawerSlider.Get()) drawer->hintEnabled = true;
    // Gone once it has been collected.
    if (Touchable* key = keyPickup.Get()) key->hintEnabled = true;
}

// ---- registration ------------------------------------------------------------------------

void RegisterLeverMechanismView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<LeverMechanismView>("LeverMechanismView")
        .Inherit("View")
        .Field("gearTarget", &LeverMechanismView::gearTarget)
        .Field("gear", &LeverMechanismView::gear)
        .Field("gearPlacement", &LeverMechanismView::gearPlacement)
        .Field("gearRot", &LeverMechanismView::gearRot)
        .Field("metalBlocker", &LeverMechanismView::metalBlocker)
        .Field("moveDistance", &LeverMechanismView::moveDistance)
        .Field("leverRot", &LeverMechanismView::leverRot)
        .Field("drawerSlider", &LeverMechanismView::drawerSlider)
        .Field("keyPickup", &LeverMechanismView::keyPickup)
        .Operation("StopRotateSound", &LeverMechanismView::StopRotateSound)
        .Operation("BlockerRemoved", &LeverMechanismView::BlockerRemoved)
        .Operation("LeverPulled", &LeverMechanismView::LeverPulled);
}

}  // namespace game

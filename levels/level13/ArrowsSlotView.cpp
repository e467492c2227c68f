/*
 * Leads the magazine through its steps: the control pops out, the player turns it, the drum opens,
 * the arrows slide in and the drum turns back. Each step enables the next, partly through tween
 * callbacks and partly through component events. The drum has no motion of its own but copies the
 * control's angle every update, so opening and closing it means setting the control's target
 * angle.
 */
#include "levels/level13/ArrowsSlotView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void ArrowsSlotView::Init() {
    View::Init();
    // The control is out of reach until it pops out, and the magazine shut until it is turned,
    // whatever the scene says.
    if (DragRotator* r = controlRotator.Get()) {
        // Both limits matter later, as half of each is an opening threshold and the full value is
        // where the drum comes to rest.
        content::CheckLimit(*this, "controlRotator.minAngle", r->minAngle);
        content::CheckLimit(*this, "controlRotator.maxAngle", r->maxAngle);
        r->Enable(false);
    }
    if (Touchable* target = arrowsTarget.Get()) target->Enable(false);
}

void ArrowsSlotView::PopControl() {
    // The control can be used once it is fully out, after 1.25 + 1.0 = 2.25 seconds. That callback
    // hangs on this tween, so without slotControl it does not run.
    if (engine::GameObject* control = slotControl.Get())
        engine::Tween::MoveLocalX(control, ControlOutX, 1.0f)
            .SetDelay(1.25f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { EnableControl(); });
    if (engine::GameObject* cylinder = slotCylinder.Get())
        engine::Tween::MoveLocalX(cylinder, CylinderOutX, 1.0f)
            .SetDelay(1.25f)
            .SetEase(engine::Ease::OutCubic);
    SoundEngine::PlaySound("LVL16_dollpositiontoform", 1.0f, 0.5f);
}

void ArrowsSlotView::EnableControl() {
    if (DragRotator* r = controlRotator.Get()) r->Enable(true);
}

void ArrowsSlotView::Update() {
    const DragRotator* r = controlRotator.Get();
    // Uses the current angle, not the target, so the drum keeps pace with the control's visible
    // movement. The sign is reversed for the drum's axis.
    if (engine::GameObject* drum = slot.Get(); drum && r)
        drum->transform().SetLocalRotation(engine::EulerToQuat(-90.0f, 0.0f, -r->currentAngle));
}

void ArrowsSlotView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == controlRotator.Get()) {
        const DragRotator* r = controlRotator.Get();
        // With limits of -90 and 90, a target of 46 or -46 opens the magazine and 45 does not.
        // Once slotOpen is set, the control's later movements, including the turn back, are
        // ignored.
        if (!slotOpen && (r->targetAngle > 0.5f * r->maxAngle || r->targetAngle < 0.5f * r->minAngle)) {
            OnSlotOpen();
            SoundEngine::PlaySound("LVL13_openarrowmagazine");
        }
    } else if (component == arrowsTarget.Get()) {
        InsertArrows();
    }
}

void ArrowsSlotView::OnSlotOpen() {
    if (!slotOpen) AnalyticsManager::TrackCustomEvent(AnalyticsManager::ARROWS_COMPARTMENT_OPEN);
    slotOpen = true;
    if (DragRotator* r = controlRotator.Get()) {
        // The control is taken from the player, then finishes the turn by itself towards the side
        // it is on: at -50 it goes to minAngle, at 0 or above to maxAngle.
        r->Enable(false, true);
        r->targetAngle = r->currentAngle < 0.0f ? r->minAngle : r->maxAngle;
    }
    if (Touchable* target = arrowsTarget.Get()) target->Enable(true);
}

void ArrowsSlotView::InsertArrows() {
    if (engine::GameObject* arrows = usedArrows.Get())
        engine::Tween::MoveLocalX(arrows, 0.0f, 0.8f)
            .SetDelay(0.15f)
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this] { ArrowsPlaced(); });
    SoundEngine::PlaySound("LVL13_loadarrows", 1.0f, 0.15f);
    EnableShortcuts(false);
    // The shortcuts stay off for five seconds, so the player does not leave for the fish while the
    // arrows go in.
    content::InvokeNamed(*this, "ReEnableShortcuts", ShortcutPause, &ArrowsSlotView::ReEnableShortcuts);
    // Reports at once, without waiting for the slide or for the drum to close.
    OnAction();
}

void ArrowsSlotView::ArrowsPlaced() {
    if (DragRotator* r = controlRotator.Get()) {
        r->easing = 20.0f;
        // A target of 0 brings the control back to its middle position, and Update turns the drum
        // with it. The control stays disabled, so the magazine cannot be opened again by hand.
        r->targetAngle = 0.0f;
    }
}

void ArrowsSlotView::ReEnableShortcuts() { EnableShortcuts(true); }

void ArrowsSlotView::EnableShortcuts(bool flag) {
    if (Touchable* tap = fishShortcut1.Get()) tap->Enable(flag);
    if (Touchable* tap = fishShortcut2.Get()) tap->Enable(flag);
}

// ---- registration ------------------------------------------------------------------------

void RegisterArrowsSlotView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ArrowsSlotView>("ArrowsSlotView")
        .Inherit("View")
        .Field("slotControl", &ArrowsSlotView::slotControl)
        .Field("controlRotator", &ArrowsSlotView::controlRotator)
        .Field("slot", &ArrowsSlotView::slot)
        .Field("arrowsTarget", &ArrowsSlotView::arrowsTarget)
        .Field("usedArrows", &ArrowsSlotView::usedArrows)
        .Field("slotCylinder", &ArrowsSlotView::slotCylinder)
        .Field("fishShortcut1", &ArrowsSlotView::fishShortcut1)
        .Field("fishShortcut2", &ArrowsSlotView::fishShortcut2)
        .Operation("ReEnableShortcuts", &ArrowsSlotView::ReEnableShortcuts);
}

}  // namespace game

/*
 * Keeps the fuse out of reach until its door has been turned far enough, then opens the door for
 * good and lets the fuse be taken. Init disables the pickup, the door's events bring the turn to
 * the threshold, and a delayed call enables the pickup again. The fuse's own event then switches
 * on the hint of the arm box's door.
 */
#include "levels/level01/FuxeBoxView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Touchable.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

void FuxeBoxView::Init() {
    View::Init();
    if (Touchable* fuse = fusePickup.Get()) fuse->Enable(false);
}

void FuxeBoxView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    DragRotator* door = doorRot.Get();
    if (component == door) {
        // The target must be strictly past DoorShare of the full turn: with a maxAngle of 100, a
        // target of 30 is ignored and 40 opens the door. Once doorOpen is set, later reports stop
        // here, so the sound and the analytics event are not repeated.
        if (doorOpen || door->isReacting || !(door->targetAngle > door->maxAngle * DoorShare)) return;
        doorOpen = true;
        door->Enable(false, true);
        door->targetAngle = door->maxAngle;
        content::InvokeNamed(*this, "EnablePickup", 0.2f, &FuxeBoxView::EnablePickup);
        SoundEngine::PlaySound("LVL1_open1");
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::FUSE_PICKUP_DOOR_OPEN);
    } else if (component == fusePickup.Get()) {
        OnFuseCollected();
    }
}

void FuxeBoxView::EnablePickup() {
    if (Touchable* fuse = fusePickup.Get()) fuse->Enable(true);
}

void FuxeBoxView::OnFuseCollected() {
    if (DragRotator* armDoor = mechArmDoor.Get()) armDoor->hintEnabled = true;
}

// ---- registration ------------------------------------------------------------------------

void RegisterFuxeBoxView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<FuxeBoxView>("FuxeBoxView")
        .Inherit("View")
        .Field("fusePickup", &FuxeBoxView::fusePickup)
        .Field("doorRot", &FuxeBoxView::doorRot)
        .Field("mechArmDoor", &FuxeBoxView::mechArmDoor)
        .Operation("EnablePickup", &FuxeBoxView::EnablePickup)
        .Operation("OnFuseCollected", &FuxeBoxView::OnFuseCollected);
}

}  // namespace game

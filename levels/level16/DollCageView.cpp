/*
 * Leads from the locked cage to the doll through a chain in which each step makes the next
 * possible. Init hides the key in the lock and disables its tap, the door and the doll. A drop on
 * the key target starts the placement, a tap turns the key, and the end of that turn frees the
 * door. DoorOpened is registered as an operation so that it can be reached by name, and it makes
 * the doll available. Taking the doll changes two other views, whose hints are switched on from
 * here.
 */
#include "levels/level16/DollCageView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/ItemPlacement.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/DeskView.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void DollCageView::OnLoaded() {
    // PopDoor takes a tenth of minAngle as the ajar pose, so a limit of 0 would leave the door
    // with nowhere to spring to.
    if (const DragRotator* r = doorRot.Get()) content::CheckLimit(*this, "doorRot.minAngle", r->minAngle);
    content::CheckTapKeepsTarget(*this, "keyTap", keyTap.Get(), "key", key.Get());
}

void DollCageView::Init() {
    View::Init();
    if (engine::GameObject* k = key.Get()) k->SetActive(false);
    if (Touchable* t = keyTap.Get()) t->Enable(false);
    if (DragRotator* r = doorRot.Get()) r->Enable(false);
    if (Touchable* t = dollPickup.Get()) t->Enable(false);
}

void DollCageView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // Keeps a null component from matching a reference that is unset.
    if (!component) return;
    if (component == keyTarget.Get())
        PlaceKey();
    else if (component == keyTap.Get())
        RotateKey();
    else if (component == dollPickup.Get())
        UpdateLevelHints();
}

// Only starts the placement; showing the key and enabling its tap are not done by this method.
void DollCageView::PlaceKey() {
    if (ItemPlacement* placement = keyPlacement.Get()) placement->Place();
}

void DollCageView::RotateKey() {
    engine::GameObject* k = key.Get();
    if (!k) return;
    // The turn ends 0.25 s later, when the view may no longer exist. The callback therefore holds
    // a Ref and asks it again instead of keeping a bare pointer.
    engine::Ref<DollCageView> self(this);
    engine::Tween::RotateAround(k, {0.0f, 1.0f, 0.0f}, -180.0f, 0.25f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (DollCageView* view = self.Get()) view->PopDoor();
        });
    SoundEngine::PlaySound("LVL16_unlockglasscage");
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::CAGE_UNLOCKED);
}

// Called when the key has finished turning. With a minAngle of -100 the door's target becomes -10,
// and enabling the door then lets the player pull it on from there. Without a door the chain stops
// here.
void DollCageView::PopDoor() {
    DragRotator* door = doorRot.Get();
    if (!door) return;
    // The door springs a little ajar.
    door->targetAngle = door->minAngle * 0.1f;
    door->Enable(true);
}

// The flag is set on the first call, so a repeated reaction neither schedules a second delay nor
// enables the doll again.
void DollCageView::DoorOpened() {
    if (doorOpen) return;
    doorOpen = true;
    content::InvokeNamed(*this, "EnableDollPickup", 0.15f, &DollCageView::EnableDollPickup);
}

void DollCageView::EnableDollPickup() {
    if (Touchable* t = dollPickup.Get()) t->Enable(true);
}

void DollCageView::UpdateLevelHints() {
    if (BlueWindowView* window = blueWindowView.Get()) {
        // The window's own flags are read so that a hook or lid the player has already opened does
        // not get a hint.
        if (!window->hookOpen)
            if (Rotator* hook = window->hookRot.Get()) hook->hintEnabled = true;
        if (!window->doorOpen)
            if (DragRotator* lid = window->doorRot.Get()) lid->hintEnabled = true;
    }
    // Only hints are switched here. The covers themselves stay disabled until DeskView's own steps
    // enable them, so a hint does not let the player skip the latch.
    if (DeskView* desk = deskView.Get()) {
        if (Touchable* latch = desk->bookTap.Get()) latch->hintEnabled = true;
        if (DragRotator* cover = desk->coverRot.Get()) cover->hintEnabled = true;
        if (DragRotator* cover = desk->coverRot2.Get()) cover->hintEnabled = true;
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterDollCageView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DollCageView>("DollCageView")
        .Inherit("View")
        .Field("keyTarget", &DollCageView::keyTarget)
        .Field("key", &DollCageView::key)
        .Field("keyPlacement", &DollCageView::keyPlacement)
        .Field("keyTap", &DollCageView::keyTap)
        .Field("doorRot", &DollCageView::doorRot)
        .Field("dollPickup", &DollCageView::dollPickup)
        .Field("blueWindowView", &DollCageView::blueWindowView)
        .Field("deskView", &DollCageView::deskView)
        .Operation("EnableDollPickup", &DollCageView::EnableDollPickup)
        .Operation("DoorOpened", &DollCageView::DoorOpened);
}

}  // namespace game

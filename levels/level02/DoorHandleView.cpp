/*
 * Puts the door's handle behind two conditions: cablePickup's event enables the slider, and
 * EnableHandle sets doorUnlocked. OnHandle returns the slider on release until the door is
 * unlocked; after that a long enough pull latches doorOpen and calls Unlock. Events from other
 * components go on to MainDoorView, whose pop and opening steps are extended here.
 */
#include "levels/level02/DoorHandleView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

void DoorHandleView::Init() {
    MainDoorView::Init();
    if (Slider* handle = handleSlider.Get()) handle->Enable(false);
}

void DoorHandleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                           const Payload& value) {
    if (!component) return;
    if (component == cablePickup.Get()) {
        if (Slider* handle = handleSlider.Get()) {
            handle->Enable(true);
            // The hint shows only if the door is already unlocked; otherwise EnableHandle turns it
            // on later.
            handle->hintEnabled = doorUnlocked;
        }
    } else if (component == handleSlider.Get()) {
        OnHandle(evt);
    } else {
        MainDoorView::ReceiveComponentEvent(component, evt, value);
    }
}

void DoorHandleView::EnableHandle() {
    doorUnlocked = true;
    if (Slider* handle = handleSlider.Get()) {
        handle->Enable(true);
        handle->hintEnabled = true;
    }
}

void DoorHandleView::OnHandle(ComponentEventType evt) {
    Slider* handle = handleSlider.Get();
    // Once doorOpen is set, slider events sent while the handle runs to its end are ignored.
    if (!handle || doorOpen) return;
    if (!doorUnlocked) {
        // The rods still hold the door: the handle springs back.
        if (evt == ComponentEventType::Stop) {
            SoundEngine::PlaySound("LVL3_inserttool");
            handle->progress = 0.0f;
            handle->targetPosition = handle->startPosition;
        }
        return;
    }
    // The comparison is strict: a share of exactly 0.7 does not open the door, 0.71 does.
    if (!(handle->currentProgress > PullShare)) return;
    // The level must see the door still shut: this first report shows the exit.
    OnAction();
    doorOpen = true;
    handle->Enable(false, true);
    handle->progress = 1.0f;
    handle->targetPosition = handle->endPosition;
    SoundEngine::PlaySound("LVL2_doorunlockopen", 0.8f);
    SetCamera(1);
    Unlock();
}

void DoorHandleView::PopDoor() {
    MainDoorView::PopDoor();
    // Any tap timer already pending under this name is dropped, so the new one sets the time: a
    // delay of 0.5 and a pop of 1.0 enable the tap after 1.5 seconds.
    content::CancelNamed(*this, "EnableDoorTap");
    content::InvokeNamed(*this, "EnableDoorTap", popDelay + popTime, &MainDoorView::EnableDoorTap);
}

void DoorHandleView::OpenDoorCompletely() {
    // Tested before the base call, so a door already marked as opened is not reported to the level
    // again.
    if (opened) return;
    MainDoorView::OpenDoorCompletely();
    if (Level* l = level.Get()) l->OpenDoorFully();
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorHandleView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DoorHandleView>("DoorHandleView")
        .Inherit("MainDoorView")
        .Field("cablePickup", &DoorHandleView::cablePickup)
        .Field("handleSlider", &DoorHandleView::handleSlider)
        .Operation("EnableHandle", &DoorHandleView::EnableHandle);
}

}  // namespace game

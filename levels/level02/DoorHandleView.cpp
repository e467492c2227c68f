#include "levels/level02/DoorHandleView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level02/Level2Registrations.h"

namespace game {

namespace {
const glm::vec3 Right{1.0f, 0.0f, 0.0f};
}  // namespace

void DoorHandleView::Init() {
    View::Init();
    if (Slider* handle = handleSlider.Get()) handle->Enable(false);
    if (Touchable* tap = doorOpenTap.Get()) tap->Enable(false);
}

void DoorHandleView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (!component) return;
    if (component == cablePickup.Get()) {
        if (Slider* handle = handleSlider.Get()) {
            handle->Enable(true);
            handle->hintEnabled = doorUnlocked;
        }
    } else if (component == handleSlider.Get()) {
        OnHandle(evt);
    } else if (component == doorOpenTap.Get()) {
        OpenDoor();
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
    if (!(handle->currentProgress > PullShare)) return;
    // The level must see the door still shut: this first report shows the exit.
    OnAction();
    doorOpen = true;
    handle->Enable(false, true);
    handle->progress = 1.0f;
    handle->targetPosition = handle->endPosition;
    SoundEngine::PlaySound("LVL2_doorunlockopen", 0.8f);
    content::InvokeNamed(*this, "PopDoor", 0.5f, &DoorHandleView::PopDoor);
    SetCamera(1);
    if (Level* l = level.Get()) {
        l->OpenView(id);
        l->PopDoorOnUnlock();
    }
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MAIN_DOOR06_HANDLE_PULLED);
}

void DoorHandleView::PopDoor() {
    engine::GameObject* door = entireDoor.Get();
    if (!door) {
        EnableDoorTap();
        return;
    }
    engine::Ref<DoorHandleView> self(this);
    engine::Tween::RotateAround(door, Right, -25.0f, 1.0f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (DoorHandleView* view = self.Get()) view->EnableDoorTap();
    });
}

void DoorHandleView::EnableDoorTap() {
    if (Touchable* tap = doorOpenTap.Get()) tap->Enable(true);
}

void DoorHandleView::OpenDoor() {
    if (engine::GameObject* door = entireDoor.Get())
        engine::Tween::RotateAround(door, Right, -100.0f, 2.5f).SetEase(engine::Ease::OutBack);
    SoundEngine::PlaySound("LVL2_doorsqueak");
    OnAction();
    if (Level* l = level.Get()) l->OpenDoorFully();
}

// ---- registration ------------------------------------------------------------------------

void RegisterDoorHandleView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<DoorHandleView>("DoorHandleView")
        .Inherit("View")
        .Field("cablePickup", &DoorHandleView::cablePickup)
        .Field("doorOpenTap", &DoorHandleView::doorOpenTap)
        .Field("handleSlider", &DoorHandleView::handleSlider)
        .Field("entireDoor", &DoorHandleView::entireDoor)
        .Operation("PopDoor", &DoorHandleView::PopDoor)
        .Operation("EnableDoorTap", &DoorHandleView::EnableDoorTap)
        .Operation("EnableHandle", &DoorHandleView::EnableHandle);
}

}  // namespace game

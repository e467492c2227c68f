#include "levels/level01/MainDoor01View.h"

#include <algorithm>

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level01/Level1Registrations.h"

namespace game {

using engine::Ease;
using engine::Tween;

void MainDoor01View::Init() {
    View::Init();
    if (Rotator* handle = handleRot.Get()) handle->Enable(false);
    if (Touchable* tap = openMainDoorTap.Get()) tap->Enable(false);
}

void MainDoor01View::ExtendHandle() {
    if (engine::GameObject* h = entireHandle.Get()) Tween::MoveLocalX(h, 0.26f, 0.75f).SetDelay(1.5f).SetEase(Ease::InQuad);
    if (engine::GameObject* h = smallHandlesHolder.Get())
        Tween::MoveLocalX(h, 0.43f, 0.75f).SetDelay(1.5f).SetEase(Ease::InQuad);
    if (engine::GameObject* h = sideHandle1.Get())
        Tween::RotateAround(h, {1.0f, 0.0f, 0.0f}, 90.0f, 1.0f).SetDelay(2.25f).SetEase(Ease::InQuad);
    engine::GameObject* last = sideHandle2.Get();
    if (!last) {
        content::InvokeNamed(*this, "EnableHandle", 3.25f, &MainDoor01View::EnableHandle);
        return;
    }
    engine::Ref<MainDoor01View> self(this);
    Tween::RotateAround(last, {1.0f, 0.0f, 0.0f}, -90.0f, 1.0f)
        .SetDelay(2.25f)
        .SetEase(Ease::InQuad)
        .OnComplete([self] {
            if (MainDoor01View* v = self.Get()) v->EnableHandle();
        });
}

void MainDoor01View::EnableHandle() {
    if (Rotator* handle = handleRot.Get()) handle->Enable(true);
}

void MainDoor01View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    Rotator* handle = handleRot.Get();
    if (component == handle) {
        if (doorUnlocked || !(handle->targetAngle < handle->minAngle * HandleShare)) return;
        doorUnlocked = true;
        handle->Enable(false, true);
        handle->targetAngle = handle->minAngle;
        SetCamera(1);
        content::InvokeNamed(*this, "Reopen", 0.5f, &MainDoor01View::Reopen);
        content::InvokeNamed(*this, "PlayHandleSound", 0.1f, &MainDoor01View::PlayHandleSound);
        AnalyticsManager::TrackCustomEvent(AnalyticsManager::MAIN_DOOR7_HANDLE_ROTATED);
        content::InvokeNamed(*this, "UnockRods", 1.0f, &MainDoor01View::UnockRods);
    } else if (component == openMainDoorTap.Get()) {
        if (engine::GameObject* door = entireDoor.Get()) {
            Tween::Cancel(*door);
            Tween::RotateAround(door, {0.0f, 0.0f, 1.0f}, -70.0f, 3.0f).SetEase(Ease::OutQuad);
        }
        SoundEngine::PlaySound("LVL1_dooropensqueak");
        OnAction();
    }
}

void MainDoor01View::PlayHandleSound() { SoundEngine::PlaySound("LVL1_leverrotateopen"); }

void MainDoor01View::Reopen() {
    if (Level* l = level.Get()) l->OpenView(id);
}

void MainDoor01View::UnockRods() {
    const size_t n = std::min(metalRods.size(), metalRodsEndPositions.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* rod = metalRods[i].Get();
        const engine::GameObject* end = metalRodsEndPositions[i].Get();
        if (rod && end) Tween::MoveLocal(rod, end->transform().localPosition(), 2.0f).SetEase(Ease::InQuad);
    }
    content::InvokeNamed(*this, "PopDoor", 2.0f, &MainDoor01View::PopDoor);
}

void MainDoor01View::PopDoor() {
    if (engine::GameObject* door = entireDoor.Get())
        Tween::RotateAround(door, {0.0f, 0.0f, 1.0f}, -15.0f, 1.25f).SetEase(Ease::OutBack);
    if (Level* l = level.Get()) l->PopDoorOnUnlock();
    content::InvokeNamed(*this, "EnableExitTap", 1.0f, &MainDoor01View::EnableExitTap);
}

void MainDoor01View::EnableExitTap() {
    if (Touchable* tap = openMainDoorTap.Get()) tap->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor01View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainDoor01View>("MainDoor01View")
        .Inherit("View")
        .Field("openMainDoorTap", &MainDoor01View::openMainDoorTap)
        .Field("handleRot", &MainDoor01View::handleRot)
        .Field("entireHandle", &MainDoor01View::entireHandle)
        .Field("smallHandlesHolder", &MainDoor01View::smallHandlesHolder)
        .Field("sideHandle1", &MainDoor01View::sideHandle1)
        .Field("sideHandle2", &MainDoor01View::sideHandle2)
        .Field("entireDoor", &MainDoor01View::entireDoor)
        .Field("metalRods", &MainDoor01View::metalRods)
        .Field("metalRodsEndPositions", &MainDoor01View::metalRodsEndPositions)
        .Operation("ExtendHandle", &MainDoor01View::ExtendHandle)
        .Operation("EnableHandle", &MainDoor01View::EnableHandle)
        .Operation("PlayHandleSound", &MainDoor01View::PlayHandleSound)
        .Operation("Reopen", &MainDoor01View::Reopen)
        .Operation("UnockRods", &MainDoor01View::UnockRods)
        .Operation("PopDoor", &MainDoor01View::PopDoor)
        .Operation("EnableExitTap", &MainDoor01View::EnableExitTap);
}

}  // namespace game

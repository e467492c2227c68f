/*
 * Runs the door's opening as a chain of timed steps, each starting the next. ExtendHandle slides
 * the handle out and ends in EnableHandle; the handle's own events then reach
 * ReceiveComponentEvent, which unlocks the door once and queues UnockRods, and that queues
 * PopDoor. The delays are matched by hand to the tween lengths, so a changed duration needs its
 * follow-up delay changed too.
 */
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
#include "levels/level01/Level1Registrations.h"

namespace game {

using engine::Ease;
using engine::Tween;

void MainDoor01View::Init() {
    MainDoorView::Init();
    // The handle stays dead until EnableHandle, at the end of ExtendHandle.
    if (Rotator* handle = handleRot.Get()) handle->Enable(false);
}

// The slides run from 1.5 s to 2.25 s, and the side handles start turning exactly then, ending at
// 3.25 s.
void MainDoor01View::ExtendHandle() {
    if (engine::GameObject* h = entireHandle.Get())
        Tween::MoveLocalX(h, 0.26f, 0.75f).SetDelay(1.5f).SetEase(Ease::InQuad);
    if (engine::GameObject* h = smallHandlesHolder.Get())
        Tween::MoveLocalX(h, 0.43f, 0.75f).SetDelay(1.5f).SetEase(Ease::InQuad);
    if (engine::GameObject* h = sideHandle1.Get())
        Tween::RotateAround(h, {1.0f, 0.0f, 0.0f}, 90.0f, 1.0f).SetDelay(2.25f).SetEase(Ease::InQuad);
    engine::GameObject* last = sideHandle2.Get();
    if (!last) {
        // Without the last side handle there is no tween end to wait for; 3.25 s is its 2.25 s
        // delay plus 1 s of turning.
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

// Events from other components, and all events when there is no handle, go to the base door. Past
// that test the handle is known to exist.
void MainDoor01View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                           const Payload& value) {
    Rotator* handle = handleRot.Get();
    if (!component || component != handle) {
        MainDoorView::ReceiveComponentEvent(component, evt, value);
        return;
    }
    // The angle has to fall below three quarters of minAngle, which suits a negative minimum: with
    // -90 the door unlocks below -67.5. The kind of event is not looked at, and doorUnlocked lets
    // this happen once.
    if (doorUnlocked || !(handle->targetAngle < handle->minAngle * HandleShare)) return;
    doorUnlocked = true;
    handle->Enable(false, true);
    // The player may stop short of the end, so the rest of the turn is completed for them.
    handle->targetAngle = handle->minAngle;
    SetCamera(1);
    content::InvokeNamed(*this, "Reopen", 0.5f, &MainDoor01View::Reopen);
    content::InvokeNamed(*this, "PlayHandleSound", 0.1f, &MainDoor01View::PlayHandleSound);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::MAIN_DOOR7_HANDLE_ROTATED);
    // The rods start 1 s after the unlock and take 2 s, so the door pops at 3 s.
    content::InvokeNamed(*this, "UnockRods", 1.0f, &MainDoor01View::UnockRods);
}

void MainDoor01View::PlayHandleSound() { SoundEngine::PlaySound("LVL1_leverrotateopen"); }

void MainDoor01View::Reopen() {
    if (Level* l = level.Get()) l->OpenView(id);
}

void MainDoor01View::UnockRods() {
    // Rods and end poses are paired by index; with three rods and two poses the third rod stays
    // put.
    const size_t n = std::min(metalRods.size(), metalRodsEndPositions.size());
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* rod = metalRods[i].Get();
        const engine::GameObject* end = metalRodsEndPositions[i].Get();
        if (rod && end) Tween::MoveLocal(rod, end->transform().localPosition(), 2.0f).SetEase(Ease::InQuad);
    }
    // Queued outside the loop, so the door pops even if no rod could be moved. The 2 s equal the
    // rods' travel time.
    content::InvokeNamed(*this, "PopDoor", 2.0f, &MainDoor01View::PopDoor);
}

void MainDoor01View::PopDoor() {
    // The base pop comes first, so that the cancel after it also catches a tap enabling queued
    // under that name during the pop.
    MainDoorView::PopDoor();
    // The door answers a tap only once it has come ajar.
    content::CancelNamed(*this, "EnableDoorTap");
    // Counted from now: a popDelay of 0.5 and a doorTapDelay of 1 would let the door answer after
    // 1.5 s.
    content::InvokeNamed(*this, "EnableDoorTap", popDelay + doorTapDelay, &MainDoorView::EnableDoorTap);
    if (Level* l = level.Get()) l->PopDoorOnUnlock();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor01View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainDoor01View>("MainDoor01View")
        .Inherit("MainDoorView")
        .Field("handleRot", &MainDoor01View::handleRot)
        .Field("entireHandle", &MainDoor01View::entireHandle)
        .Field("smallHandlesHolder", &MainDoor01View::smallHandlesHolder)
        .Field("sideHandle1", &MainDoor01View::sideHandle1)
        .Field("sideHandle2", &MainDoor01View::sideHandle2)
        .Field("metalRods", &MainDoor01View::metalRods)
        .Field("metalRodsEndPositions", &MainDoor01View::metalRodsEndPositions)
        .Field("doorTapDelay", &MainDoor01View::doorTapDelay)
        .Operation("ExtendHandle", &MainDoor01View::ExtendHandle)
        .Operation("EnableHandle", &MainDoor01View::EnableHandle)
        .Operation("PlayHandleSound", &MainDoor01View::PlayHandleSound)
        .Operation("Reopen", &MainDoor01View::Reopen)
        .Operation("UnockRods", &MainDoor01View::UnockRods);
}

}  // namespace game

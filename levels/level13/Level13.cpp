#include "levels/level13/Level13.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level13/ArrowsControlsView.h"
#include "levels/level13/ArrowsSlotView.h"
#include "levels/level13/DoorLockView13.h"
#include "levels/level13/FishView.h"
#include "levels/level13/Level13Registrations.h"
#include "levels/level13/MechanismBarrelView.h"
#include "levels/level13/MechanismView.h"
#include "levels/level13/ShipInnerView.h"
#include "levels/level13/ShipView.h"

namespace game {

namespace {

bool Is(const View* reporting, const View* field) { return field && reporting == field; }

}  // namespace

void Level13::Init() {
    Level::Init();
    if (const ShipInnerView* maze = shipInnerView.Get()) EnableView(maze->id, false);
    if (const ArrowsSlotView* slot = arrowsSlotView.Get()) EnableView(slot->id, false);
    EnableViewAndSpot(mechanismView.Get(), false);
    EnableExit(false);
    // The door and the exit wait for their steps whatever the scene says: a tap on either now
    // would open the door or finish the level.
    if (Interactable* spot = openDoorInteractable.Get()) spot->Enable(false);
    if (Interactable* spot = exitInteractable.Get()) spot->Enable(false);
    ToggleAguariumLoop(true);
}

void Level13::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    const bool complete = type == EventManager::ViewEventType::Complete;
    const bool action = type == EventManager::ViewEventType::Action;

    if (complete && Is(view, shipInnerView.Get())) {
        if (ShipView* ship = shipView.Get()) OpenView(ship->id, 0.7f);
        Lock(true, 3.7f);
        if (ShipView* ship = shipView.Get()) ship->OpenShip();
    } else if (complete && Is(view, arrowsControlsView.Get())) {
        if (InNormalMode()) {
            if (const ShipInnerView* maze = shipInnerView.Get()) EnableView(maze->id, true);
            if (const ShipView* ship = shipView.Get())
                if (const Interactable* spot = ship->interactable.Get()) EnableInteractable(spot->id, true);
        } else if (ShipView* ship = shipView.Get()) {
            ship->EnableShipTap();
        }
        Shake(1.0f, 1.0f, true);
        if (const View* cut = krakenCutScene.Get()) OpenView(cut->id, 1.0f);
    } else if (action && Is(view, mechanismBarrelView.Get())) {
        EnableViewAndSpot(mechanismView.Get(), true);
        if (MechanismView* winch = mechanismView.Get()) {
            OpenView(winch->id, 0.5f);
            winch->CoverOpened();
        }
    } else if (action && Is(view, mechanismView.Get())) {
        Lock(true, 3.0f);
        if (ArrowsSlotView* slot = arrowsSlotView.Get()) {
            EnableView(slot->id, true);
            OpenView(slot->id, 0.5f);
            slot->PopControl();
        }
    } else if (action && Is(view, arrowsSlotView.Get())) {
        Lock(true, 4.0f);
        if (const ArrowsControlsView* crossbow = arrowsControlsView.Get()) OpenView(crossbow->id, 1.5f);
        content::InvokeNamed(*this, "LoadArrows", 2.0f, &Level13::LoadArrows);
    } else if (action && Is(view, fishBigWheelView.Get())) {
        OpenCutSceneWithSlot(bigWheelCutScene.Get(), &Level13::OpenLeftSlot, "OpenLeftSlot");
    } else if (action && Is(view, fishSmallWheelView.Get())) {
        OpenCutSceneWithSlot(smallWheelCutScene.Get(), &Level13::OpenRightSlot, "OpenRightSlot");
    } else if (action && Is(view, doorLockview.Get())) {
        EnableViewAndSpot(doorLockview.Get(), false);
        content::InvokeNamed(*this, "UnlockDoor", DoorUnlockDelay, &Level13::UnlockDoor);
        SoundEngine::PlaySound("LVL13_doorunlock", 1.0f, DoorUnlockDelay);
        content::InvokeNamed(*this, "PopDoorOnUnlock", 1.5f, &Level13::PopDoorOnUnlock);
    } else if (action && shipView.Get() && view->id == shipView->id) {
        EnableExit(true);
    }
}

void Level13::OpenCutSceneWithSlot(const View* cutScene, void (Level13::*openSlot)(), const char* slotName) {
    if (cutScene) OpenView(cutScene->id, 0.5f);
    content::InvokeNamed(*this, "WheelShake", 2.5f, &Level13::WheelShake);
    const float duration = cutScene ? cutScene->duration : 0.0f;
    content::InvokeNamed(*this, slotName, duration + 1.0f, openSlot);
}

void Level13::UnlockDoor() {
    engine::GameObject* leaf = door.Get();
    if (!leaf) {
        DoorUnlocked();
        return;
    }
    engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, DoorUnlockTurn, 1.0f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this] { DoorUnlocked(); });
}

void Level13::OnInteractableAction(int interactableId) {
    Level::OnInteractableAction(interactableId);
    Interactable* spot = openDoorInteractable.Get();
    if (!spot || interactableId != spot->id) return;
    spot->Enable(false);
    if (engine::GameObject* leaf = door.Get())
        engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, DoorOpenTurn, 1.5f)
            .SetEase(engine::Ease::OutCubic);
    ToggleAguariumLoop(false);
    SoundEngine::PlaySound("LVL13_doorsqueak");
    OpenDoorFully();
}

void Level13::PopDoorOnUnlock() {
    Level::PopDoorOnUnlock();
    OpenMainCamera(false);
}

void Level13::EnableExitInteractable() {
    Level::EnableExitInteractable();
    if (Interactable* spot = exitInteractable.Get()) spot->Enable(true);
}

void Level13::ToggleAguariumLoop(bool playLoop) {
    if (playLoop)
        SoundEngine::PlaySound(AquariumLoop, AquariumVolume);
    else
        SoundEngine::FadeOutSound(AquariumLoop, 1.0f);
}

void Level13::WheelShake() { Shake(1.0f, 1.0f, true); }

void Level13::LoadArrows() {
    ArrowsControlsView* crossbow = arrowsControlsView.Get();
    if (!crossbow) return;
    crossbow->arrowsInserted = true;
    crossbow->UpdateSkip();
    crossbow->LoadArrows();
}

void Level13::OpenLeftSlot() {
    if (ArrowsControlsView* crossbow = arrowsControlsView.Get()) crossbow->OpenSlot(1);
}

void Level13::OpenRightSlot() {
    if (ArrowsControlsView* crossbow = arrowsControlsView.Get()) crossbow->OpenSlot(0);
}

void Level13::DoorUnlocked() {
    if (Interactable* spot = openDoorInteractable.Get()) spot->Enable(true);
}

void Level13::Test() {
    if (const View* cut = krakenCutScene.Get()) OpenView(cut->id, 0.0f);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel13() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Level13>("Level13")
        .Inherit("Level")
        .Field("mechanismBarrelView", &Level13::mechanismBarrelView)
        .Field("mechanismView", &Level13::mechanismView)
        .Field("arrowsSlotView", &Level13::arrowsSlotView)
        .Field("arrowsControlsView", &Level13::arrowsControlsView)
        .Field("fishBigWheelView", &Level13::fishBigWheelView)
        .Field("fishSmallWheelView", &Level13::fishSmallWheelView)
        .Field("shipView", &Level13::shipView)
        .Field("shipInnerView", &Level13::shipInnerView)
        .Field("doorLockview", &Level13::doorLockview)
        .Field("openDoorInteractable", &Level13::openDoorInteractable)
        .Field("exitInteractable", &Level13::exitInteractable)
        .Field("bigWheelCutScene", &Level13::bigWheelCutScene)
        .Field("smallWheelCutScene", &Level13::smallWheelCutScene)
        .Field("krakenCutScene", &Level13::krakenCutScene)
        .Field("door", &Level13::door)
        .Operation("WheelShake", &Level13::WheelShake)
        .Operation("LoadArrows", &Level13::LoadArrows)
        .Operation("OpenLeftSlot", &Level13::OpenLeftSlot)
        .Operation("OpenRightSlot", &Level13::OpenRightSlot)
        .Operation("UnlockDoor", &Level13::UnlockDoor)
        .Operation("PopDoorOnUnlock", &Level13::PopDoorOnUnlock)
        .Operation("EnableExitInteractable", &Level13::EnableExitInteractable);
}

}  // namespace game

/*
 * Drives the level from view events: a view reports, HandleViewEvent matches its id, retires that
 * view and its interactable, then opens the next cut-scene or enables the next view. Init first
 * shuts the main door's view and the exit, and the door lock's Action is what enables them again.
 * The main door is held by reference and matched by that view's own id, while the other views are
 * matched through id fields that the scene can override.
 */
#include "levels/level04/Level4.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/View.h"
#include "levels/level04/Level4Registrations.h"
#include "levels/level04/MainDoor04View.h"

namespace game {

void Level4::Init() {
    Level::Init();
    if (engine::GameObject* p = sphereParticeles.Get()) p->SetActive(false);
    EnableViewAndSpot(mainDoorView.Get(), false);
    EnableExit(false);
    // The exit waits for the open door whatever the scene says.
    EnableInteractable(exitInteractable, false);
}

void Level4::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    Level::HandleViewEvent(type, view, data);
    // The base class has already been given the event, so one without a view is dropped only for
    // this level's steps.
    if (!view) return;
    const int reporting = view->id;
    MainDoor04View* door = mainDoorView.Get();
    if (type == EventManager::ViewEventType::Action) {
        if (reporting == doorLockViewId) {
            EnableView(doorLockViewId, false);
            EnableInteractable(doorLockInteractableId, false);
            OpenView(doorMeltingCutSceneId, 1.0f);
            EnableViewAndSpot(door, true);
            // Init hid the particles; they come back seven seconds after the lock reports.
            content::InvokeNamed(*this, "EnableSphereParticles", 7.0f, &Level4::EnableSphereParticles);
            EnableExit(true);
            if (door) door->PopDoor();
        } else if (door && reporting == door->id) {
            // The door view's own Action: the view is left and the door opened before the view is
            // disabled.
            GoBack();
            PopDoorOnUnlock();
            OpenDoorFully();
            EnableViewAndSpot(door, false);
        }
    } else if (type == EventManager::ViewEventType::Complete) {
        if (reporting == fusesPuzzleViewId) {
            EnableView(fusesPuzzleViewId, false);
            EnableInteractable(fusesPuzzleInteractableId, false);
            OpenView(barrierCutSceneId, 1.0f);
        } else if (reporting == leverViewId) {
            // View and interactable are switched separately because their ids differ: by default
            // the lever is view 7 but interactable 5.
            EnableView(leverViewId, false);
            EnableView(coreViewId, true);
            EnableInteractable(leverInteractableId, false);
            EnableInteractable(coreInteractableId, true);
            OpenView(reactorDoorsCutSceneId, 0.5f);
        }
    }
}

void Level4::EnableExitInteractable() { EnableInteractable(exitInteractable, true); }

void Level4::EnableSphereParticles() {
    if (engine::GameObject* p = sphereParticeles.Get()) p->SetActive(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel4() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The operation name EnableSphereParticles repeats the string given to InvokeNamed above, so
    // rename the two together.
    registry.Register<Level4>("Level4")
        .Inherit("Level")
        .Field("doorLockViewId", &Level4::doorLockViewId)
        .Field("fusesPuzzleViewId", &Level4::fusesPuzzleViewId)
        .Field("coreViewId", &Level4::coreViewId)
        .Field("barrierCutSceneId", &Level4::barrierCutSceneId)
        .Field("leverViewId", &Level4::leverViewId)
        .Field("reactorDoorsCutSceneId", &Level4::reactorDoorsCutSceneId)
        .Field("doorMeltingCutSceneId", &Level4::doorMeltingCutSceneId)
        .Field("doorLockInteractableId", &Level4::doorLockInteractableId)
        .Field("fusesPuzzleInteractableId", &Level4::fusesPuzzleInteractableId)
        .Field("coreInteractableId", &Level4::coreInteractableId)
        .Field("leverInteractableId", &Level4::leverInteractableId)
        .Field("exitInteractable", &Level4::exitInteractable)
        .Field("mainDoorView", &Level4::mainDoorView)
        .Field("sphereParticeles", &Level4::sphereParticeles)
        .Operation("EnableSphereParticles", &Level4::EnableSphereParticles)
        .Operation("EnableExitInteractable", &Level4::EnableExitInteractable);
}

}  // namespace game

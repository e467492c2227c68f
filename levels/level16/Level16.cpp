/*
 * Joins the separate views into the order of the level. Init closes what must not be reachable
 * yet, and HandleViewEvent opens it step by step, choosing the step by the id of the reporting
 * view. The lever mechanism starts the wings' scene and frees the doll cage, the blue window gives
 * way to the door's lock, the lock releases the main door, and the main door leads to the exit. A
 * tutorial chosen by game mode runs beside this, and the normal one is told about the two door
 * steps while it is active.
 */
#include "levels/level16/Level16.h"

#include <string>

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/ContentHelpers.h"
#include "framework/Exit.h"
#include "framework/Interactable.h"
#include "framework/MainDoorView.h"
#include "levels/level16/BlueWindowView.h"
#include "levels/level16/DollCageView.h"
#include "levels/level16/DoorKnowbView.h"
#include "levels/level16/Level16Registrations.h"
#include "levels/level16/LeverMechanismView.h"
#include "levels/level16/Tutorial.h"
#include "levels/level16/TutorialAR.h"
#include "levels/level16/TutorialHud.h"
#include "levels/level16/WingsCutSceneView.h"

namespace game {

namespace {

// Gives an unset view the id -1, so ids can be compared without a null test. This relies on no
// real view having the id -1.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level16::Init() {
    // The base class runs first so that its own set-up cannot undo the switches made below.
    Level::Init();
    EnableViewAndSpot(mainDoorView.Get(), false);
    // Comes back on when the lever mechanism reports.
    EnableViewAndSpot(dollCageView.Get(), false);
    // The lock is later reached through the blue window's room target.
    if (const DoorKnowbView* knob = doorKnobView.Get()) EnableView(knob->id, false);
    EnableExit(false);
    // The exit must wait for the open door whatever the scene says: one tap on it now would
    // finish the level.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
}

void Level16::StartToPlay() {
    Level::StartToPlay();
    // Skips both kinds of tutorial, but only after the base class has started the level.
    if (dontShowTutorial) return;
    if (InNormalMode()) {
        if (Tutorial* t = tutorial.Get()) t->StartTutorial(this, tutorialHud.Get());
        return;
    }
    if (TutorialAR* t = tutorialAr.Get()) {
        // A call that finds the AR tutorial active resumes it instead of starting it from the
        // beginning.
        if (t->active)
            t->ContinueTutorial();
        else
            t->StartTutorial(this, tutorialHud.Get());
    }
}

void Level16::ResetAR() {
    // A locked or completed level refuses the whole reset, including the base class's part.
    if (IsLocked() || IsComplete()) return;
    // The tutorial is stopped before the base reset, so it is not still running while the level is
    // being reset.
    if (TutorialAR* t = tutorialAr.Get(); t && t->active) t->StopTutorial();
    Level::ResetAR();
}

void Level16::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    // The base class sees each event first, even one without a view; the steps below need a view
    // to compare.
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    const int reporting = view->id;

    // At most one branch runs for a report. In this one the window's spot is redirected by writing
    // the lock's id as text: an id of 7 becomes "7".
    if (reporting == IdOf(blueWindowView.Get())) {
        // Needs no null test: an unset reference would have given -1 in the comparison and not
        // matched a real view.
        BlueWindowView* window = blueWindowView.Get();
        EnableView(window->id, false);
        // Tapping the cabinet from the room now leads to the door's lock.
        if (Interactable* spot = window->interactable.Get())
            spot->reactionId = std::to_string(IdOf(doorKnobView.Get()));
        if (DoorKnowbView* knob = doorKnobView.Get()) {
            // Init disabled the lock's view, so it is enabled before it is opened. ShowDoorKnob
            // comes last, and its delay before the knob moves leaves time for the view to open.
            EnableView(knob->id, true);
            OpenView(knob->id, 0.5f);
            knob->ShowDoorKnob();
        }
        window->StopCandleFire();
    } else if (reporting == IdOf(doorKnobView.Get())) {
        EnableView(reporting, false);
        // The window's spot has led to the lock since the doll was wound. With the lock solved it
        // is switched off as well, or it would still point to a disabled view.
        if (const BlueWindowView* window = blueWindowView.Get())
            if (const Interactable* spot = window->interactable.Get()) EnableInteractable(spot->id, false);
        // The door's view and spot come on, it opens and pops, the exit glows and shows.
        if (MainDoorView* door = mainDoorView.Get()) door->Unlock();
        if (Tutorial* t = tutorial.Get(); t && t->active) t->DoorUnlocked();
    } else if (reporting == IdOf(leverMechanismView.Get())) {
        EnableViewAndSpot(leverMechanismView.Get(), false);
        if (WingsCutSceneView* wings = wingsCutScene.Get()) {
            OpenView(wings->id, 0.5f);
            wings->StartCutScene();
        }
        // The cage is enabled right away, not at the end of the wings' scene, and also when no
        // such scene is set.
        EnableViewAndSpot(dollCageView.Get(), true);
    } else if (reporting == IdOf(mainDoorView.Get())) {
        EnableViewAndSpot(mainDoorView.Get(), false);
        SoundEngine::FadeSound("LVL16_wings_work_lp", 0.0f, 2.0f);
        GoBack();
        OpenDoorFully();
        // The exit follows half a second after the door starts to open fully, so it cannot be
        // tapped at the moment the view goes back.
        content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level16::EnableExitInteractable);
        if (Tutorial* t = tutorial.Get(); t && t->active) t->DoorOpened();
    }
}

// Init turned off both the exit and its interactable, so both have to be turned on again here; the
// base class's version runs between the two.
void Level16::EnableExitInteractable() {
    EnableExit(true);
    Level::EnableExitInteractable();
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

// Jumps to the last door without the puzzles. The lock's view and the window's spot go off as they
// do after a solved lock, then the main door's view is enabled before it is opened and popped. The
// exit's interactable is not switched here; that is left to EnableExitInteractable.
void Level16::Test() {
    if (const DoorKnowbView* knob = doorKnobView.Get()) EnableView(knob->id, false);
    if (const BlueWindowView* window = blueWindowView.Get())
        if (const Interactable* spot = window->interactable.Get()) EnableInteractable(spot->id, false);
    EnableViewAndSpot(mainDoorView.Get(), true);
    EnableExit(true);
    if (MainDoorView* door = mainDoorView.Get()) {
        OpenView(door->id, 0.5f);
        door->PopDoor();
    }
    PopDoorOnUnlock();
}

// Plays the wings' scene alone: unlike the lever mechanism's step, it neither disables the lever
// view nor enables the cage.
void Level16::StartWingsCutSceneDebug() {
    if (WingsCutSceneView* wings = wingsCutScene.Get()) {
        OpenView(wings->id, 1.0f);
        wings->StartCutScene();
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel16() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // EnableExitInteractable is registered under the string used for the delayed call after the
    // main door's report.
    registry.Register<Level16>("Level16")
        .Inherit("Level")
        .Field("blueWindowView", &Level16::blueWindowView)
        .Field("mainDoorView", &Level16::mainDoorView)
        .Field("doorKnobView", &Level16::doorKnobView)
        .Field("leverMechanismView", &Level16::leverMechanismView)
        .Field("dollCageView", &Level16::dollCageView)
        .Field("wingsCutScene", &Level16::wingsCutScene)
        .Field("exitInteractable", &Level16::exitInteractable)
        .Field("tutorial", &Level16::tutorial)
        .Field("tutorialAr", &Level16::tutorialAr)
        .Field("tutorialHud", &Level16::tutorialHud)
        .Field("dontShowTutorial", &Level16::dontShowTutorial)
        .Operation("EnableExitInteractable", &Level16::EnableExitInteractable);
}

}  // namespace game

/*
 * Chains the level's views together: when one of them reports, HandleViewEvent finds it by id,
 * retires it where needed, and opens or enables what comes next. Init first closes off the hammer
 * puzzle, the mirror, the symbol ball's view, the main door and the exit, and the later branches
 * release them. Steps that must wait run as named timers on the level.
 */
#include "levels/level15/Level15.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level15/ClockActivationCutScene.h"
#include "levels/level15/ClockFaceView.h"
#include "levels/level15/HammerTimingPuzzle.h"
#include "levels/level15/Level15Registrations.h"
#include "levels/level15/MainDoor15View.h"
#include "levels/level15/MirrorView.h"
#include "levels/level15/PendulumView.h"
#include "levels/level15/PuzzlePickupView.h"
#include "levels/level15/SymbolsLockPuzzle.h"
#include "levels/level15/TableCutSceneView.h"
#include "levels/level15/TopRotorView.h"

namespace game {

namespace {

// An unassigned reference gives -1, so its branch is passed over for a reporting view with any
// other id.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level15::Init() {
    Level::Init();
    EnableViewAndSpot(hammerPuzzle.Get(), false);
    EnableViewAndSpot(mirrorView.Get(), false);
    EnableViewAndSpot(puzzlePickupView.Get(), false);
    EnableViewAndSpot(mainDoorView.Get(), false);
    EnableExit(false);
    // The exit must wait for the open door whatever the scene says: one tap on it now would
    // finish the level.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
}

void Level15::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    Level::HandleViewEvent(type, view, data);
    // The base class has already handled the event; the script below needs a view to compare.
    if (!view) return;
    const int reporting = view->id;

    if (reporting == IdOf(pendulumView.Get())) {
        EnableViewAndSpot(pendulumView.Get(), false);
        if (TableCutSceneView* table = tableCutScene.Get()) {
            OpenView(table->id, 0.5f);
            table->StartCutScene();
        }
        // Enabled even when no table cut-scene is assigned, so progress does not depend on it. The
        // mirror can be visited from here on, before the clock's cut-scene mends it.
        EnableViewAndSpot(hammerPuzzle.Get(), true);
        EnableViewAndSpot(mirrorView.Get(), true);
    } else if (reporting == IdOf(symbolsLockPuzzle.Get())) {
        EnableViewAndSpot(symbolsLockPuzzle.Get(), false);
        EnableViewAndSpot(mainDoorView.Get(), true);
        // This does not touch the exit spot disabled in Init; that waits for the main door's own
        // report and EnableExitInteractable.
        EnableExit(true);
        if (MainDoor15View* door = mainDoorView.Get()) {
            OpenView(door->id, 1.0f);
            door->PopDoors();
        }
        PopDoorOnUnlock();
    } else if (reporting == IdOf(topRotatorView.Get())) {
        ClockFaceView* face = clockFaceView.Get();
        if (!face) return;
        // Slowed only for this one arrival; the timer below sets the value back to 1 after 3 s,
        // the same time the lever needs for its 2 s delay and 1 s rise.
        face->arriveSensitivty = SlowArrive;
        // In AR the face itself is not opened and its isCutScene flag is not set, but the lever
        // still rises through ShowHandle.
        if (!InNormalMode()) {
            if (const View* ar = arClockFaceCutScene.Get()) OpenView(ar->id, 2.5f);
        } else {
            // Must come before ShowHandle: without a handle object that call reaches OnHandleShown
            // at once and clears the flag, and setting it afterwards would leave it on.
            face->isCutScene = true;
            OpenView(face->id, false);
        }
        face->ShowHandle();
        content::InvokeNamed(*this, "RestoreClockFaceArriveSensitivity", SlowArriveTime,
                             &Level15::RestoreClockFaceArriveSensitivity);
    } else if (reporting == IdOf(clockFaceView.Get())) {
        // A lever pulled before the face's own short cut-scene has ended would see that end
        // unlock the level under the clock's cut-scene about to open; the face's cut-scene is
        // over once its lever is up, so its end is dropped.
        content::CancelNamed(*this, "EndCutScene");
        if (ClockActivationCutScene* clock = clockCutScene.Get()) {
            OpenView(clock->id, 2.0f);
            clock->StartCutScene();
        }
        // Outside the check above, so the ball's view becomes reachable even if no clock cut-scene
        // is assigned.
        EnableViewAndSpot(puzzlePickupView.Get(), true);
    } else if (reporting == IdOf(mainDoorView.Get())) {
        EnableViewAndSpot(mainDoorView.Get(), false);
        GoBack();
        OpenDoorFully();
        // The exit spot becomes usable half a second after the door is told to open fully, not in
        // the same step.
        content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level15::EnableExitInteractable);
    }
}

// Extends the base step with the level's own exit spot, undoing the lock that Init placed on it.
void Level15::EnableExitInteractable() {
    Level::EnableExitInteractable();
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

void Level15::RestoreClockFaceArriveSensitivity() {
    if (ClockFaceView* face = clockFaceView.Get()) face->arriveSensitivty = 1.0f;
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel15() {
    // The two operation names are the same strings that HandleViewEvent passes to InvokeNamed, so
    // rename them together.
    engine::ComponentRegistry::Instance()
        .Register<Level15>("Level15")
        .Inherit("Level")
        .Field("pendulumView", &Level15::pendulumView)
        .Field("hammerPuzzle", &Level15::hammerPuzzle)
        .Field("mirrorView", &Level15::mirrorView)
        .Field("symbolsLockPuzzle", &Level15::symbolsLockPuzzle)
        .Field("mainDoorView", &Level15::mainDoorView)
        .Field("topRotatorView", &Level15::topRotatorView)
        .Field("clockFaceView", &Level15::clockFaceView)
        .Field("puzzlePickupView", &Level15::puzzlePickupView)
        .Field("tableCutScene", &Level15::tableCutScene)
        .Field("clockCutScene", &Level15::clockCutScene)
        .Field("arClockFaceCutScene", &Level15::arClockFaceCutScene)
        .Field("exitInteractable", &Level15::exitInteractable)
        .Operation("RestoreClockFaceArriveSensitivity", &Level15::RestoreClockFaceArriveSensitivity)
        .Operation("EnableExitInteractable", &Level15::EnableExitInteractable);
}

}  // namespace game

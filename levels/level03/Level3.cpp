/*
 * Joins the level's puzzles into one chain: HandleViewEvent finds the reporting view by its id and
 * starts what follows. The furnace lock leads to the open furnace, then the lever, the cut-scene
 * with the engine's top, and the door shield. Shield and wooden beam both report to the main door,
 * whose own report opens the way out. Init closes the exit and the engine's top beforehand, and
 * the chain opens them again when it gets there.
 */
#include "levels/level03/Level3.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level03/DoorBlockerView.h"
#include "levels/level03/FurnaceOpenView.h"
#include "levels/level03/FurnacePuzzle.h"
#include "levels/level03/Level3Registrations.h"
#include "levels/level03/MainDoor03View.h"
#include "levels/level03/MechanismTopView.h"
#include "levels/level03/WheelsLeverView.h"
#include "levels/level03/WoodenBeamView.h"

namespace game {

namespace {

// An unset reference gives -1, which no view with an id of zero or more can match. A branch that
// matches such a view can therefore use its reference without a further check.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level3::Init() {
    Level::Init();
    // The main door view shows the exit again when the doors pop.
    EnableExit(false);
    // One tap on the exit would finish the level: it waits for the open door whatever the
    // scene says.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
    // The engine's top is out of reach until the engine has been lifted.
    EnableViewAndSpot(mechanismTopView.Get(), false);
}

void Level3::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    const int reporting = view->id;

    if (reporting == IdOf(furnacePuzzle.Get())) {
        // The lock sends its Action from OnPinLifted, so the furnace opens once the pin is out,
        // not when the last tile falls into place.
        if (type != EventManager::ViewEventType::Action) return;
        FurnaceOpenView* furnace = furnaceOpenView.Get();
        if (!furnace) return;
        // The furnace's spot now leads to the open furnace.
        if (Interactable* spot = furnacePuzzle->interactable.Get())
            spot->reactionId = std::to_string(furnace->id);
        OpenView(furnace->id, 0.5f);
        furnace->PopDoor();
    } else if (reporting == IdOf(furnaceOpenView.Get())) {
        if (WheelsLeverView* lever = wheelsLeverView.Get()) {
            OpenView(lever->id, 1.0f);
            lever->OnPowerStarted();
        }
    } else if (reporting == IdOf(wheelsLeverView.Get())) {
        View* base = mechanismBaseCutScene.Get();
        // The lever can report without power too. The cut-scene is changed here, before it is
        // opened below, so that the same view plays the powered version and goes on to the top.
        if (wheelsLeverView->hasPower) {
            if (base) {
                base->arriveSensitivty = PoweredCutSceneSensitivity;
                base->duration = PoweredCutSceneDuration;
                base->targetView = mechanismTopCutScene;
            }
            if (MechanismTopView* top = mechanismTopView.Get()) {
                // Undoes the closing done in Init; the top stays out of reach after a pull without
                // power.
                EnableViewAndSpot(top, true);
                top->OnTrainMechanismActivated();
            }
        }
        // Without power the cut-scene shows the failed lift as the scene sets it up.
        if (base) OpenView(base->id, 0.15f);
    } else if (reporting == IdOf(mechanismTopView.Get())) {
        if (DoorBlockerView* blocker = doorBlockerView.Get()) {
            // Raised for this one visit; the named call below sets it back after 3 seconds, once
            // the shield has begun to turn at 2.
            blocker->arriveSensitivty = 3.0f;
            OpenView(blocker->id, 1.0f);
            // Does nothing while the front cog is missing, so the player is then shown the shield
            // still in place.
            blocker->LiftShield(2.0f);
            content::InvokeNamed(*this, "RestoreBlockerViewSettings", 3.0f,
                                 &Level3::RestoreBlockerViewSettings);
        }
    } else if (reporting == IdOf(doorBlockerView.Get())) {
        // Neither this branch nor the beam's looks at the other; the door view is told of both and
        // the level does not fix their order.
        if (MainDoor03View* door = mainDoorView.Get()) door->OnBlockerLifted();
    } else if (reporting == IdOf(woodenBeamView.Get())) {
        if (MainDoor03View* door = mainDoorView.Get()) door->OnWoodenBeamBroken();
    } else if (reporting == IdOf(mainDoorView.Get())) {
        // The player is taken out of the door view before that view is closed.
        GoBack();
        EnableViewAndSpot(mainDoorView.Get(), false);
        OpenDoorFully();
        // The exit takes a tap only after half a second, so it cannot be used in the same moment
        // the door report arrives.
        content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level3::EnableExitInteractable);
    }
}

void Level3::RestoreBlockerViewSettings() {
    // Goes back to a fixed 1.0, not to a remembered value, so a different scene setting would not
    // survive the visit.
    if (DoorBlockerView* blocker = doorBlockerView.Get()) blocker->arriveSensitivty = 1.0f;
}

void Level3::EnableExitInteractable() {
    Level::EnableExitInteractable();
    // The counterpart of the switch-off in Init: the base call alone is not relied on to make the
    // exit answer a tap.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel3() {
    // Both operations are the ones started by name through InvokeNamed, so the strings have to
    // match.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<Level3>("Level3")
        .Inherit("Level")
        .Field("woodenBeamView", &Level3::woodenBeamView)
        .Field("furnacePuzzle", &Level3::furnacePuzzle)
        .Field("furnaceOpenView", &Level3::furnaceOpenView)
        .Field("wheelsLeverView", &Level3::wheelsLeverView)
        .Field("mechanismTopView", &Level3::mechanismTopView)
        .Field("doorBlockerView", &Level3::doorBlockerView)
        .Field("mainDoorView", &Level3::mainDoorView)
        .Field("mechanismBaseCutScene", &Level3::mechanismBaseCutScene)
        .Field("mechanismTopCutScene", &Level3::mechanismTopCutScene)
        .Field("exitInteractable", &Level3::exitInteractable)
        .Operation("EnableExitInteractable", &Level3::EnableExitInteractable)
        .Operation("RestoreBlockerViewSettings", &Level3::RestoreBlockerViewSettings);
}

}  // namespace game

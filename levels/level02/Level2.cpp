/*
 * Turns the views' reports into the level's progress. Init shuts the views that must be earned,
 * and HandleViewEvent opens them step by step, choosing its branch by the id of the reporting
 * view. HandleLevelEvent only starts and stops the cube's hum as its views open and close. Steps
 * that need a pause go through InvokeNamed to methods that are also registered as operations.
 */
#include "levels/level02/Level2.h"

#include <string>

#include "core/SoundEngine.h"
#include "engine/render/LightningBolt.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level02/BlowLockView.h"
#include "levels/level02/ControlPanelLeft.h"
#include "levels/level02/ControlPanelLock.h"
#include "levels/level02/ControlPanelMain.h"
#include "levels/level02/ControlPanelRight.h"
#include "levels/level02/DebrisView.h"
#include "levels/level02/DoorHandleView.h"
#include "levels/level02/EnergyCubeGeneratorView.h"
#include "levels/level02/EnergyCubePuzzle.h"
#include "levels/level02/FinalActivationCutScene.h"
#include "levels/level02/Level2Registrations.h"
#include "levels/level02/OsosciloscopePuzzle.h"

namespace game {

namespace {

// An unset view gives -1, so it matches no report as long as real views carry other ids.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level2::Init() {
    Level::Init();
    // Each of these is switched on again, or reported from, at a later step: the puzzle after the
    // debris, the blow locks once the generator has started.
    for (const View* view :
         {static_cast<const View*>(energyCubePuzzle.Get()), static_cast<const View*>(blowLock1.Get()),
          static_cast<const View*>(blowLock2.Get()), static_cast<const View*>(controlPanelLeftVeiw.Get()),
          static_cast<const View*>(controlPanelRightVeiw.Get())})
        if (view) EnableView(view->id, false);
    EnableViewAndSpot(controlPanelMainView.Get(), false);
    // The door stays barred by the blow locks' rods, but its view holds the oscilloscope cable
    // that the panel needs long before: its spot is on from the start.
    if (const DoorHandleView* door = doorHandleView.Get())
        if (const Interactable* spot = door->interactable.Get()) EnableInteractable(spot->id, true);
    // The exit has two switches, the level's own and the spot's below. EnableExitInteractable
    // turns both on together.
    EnableExit(false);
    // The exit must wait for the open door whatever the scene says.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
    content::InvokeNamed(*this, "StartRotatorLoop", 1.0f, &Level2::StartRotatorLoop);
}

void Level2::StartRotatorLoop() { SoundEngine::PlaySound("LVL2_electrowheel_workidle_lp", 0.35f); }

void Level2::StartToPlay() {
    Level::StartToPlay();
    // Outside normal mode the bolts are switched to dynamic animation; in normal mode they keep
    // their authored type.
    if (InNormalMode()) return;
    for (auto& ref : allLightnings)
        if (engine::LightningBolt* bolt = ref.Get())
            bolt->SetAnimationType(engine::LightningAnimationType::Dynamic);
}

void Level2::HandleLevelEvent(EventManager::LevelEventType type, Level* level, const Payload& data) {
    Level::HandleLevelEvent(type, level, data);
    if (type != EventManager::LevelEventType::OpenView && type != EventManager::LevelEventType::CloseView)
        return;
    const bool open = type == EventManager::LevelEventType::OpenView;
    // A payload without an int reads as -1, which stands for no view.
    const int viewId = data.As<int>(-1);
    if (EnergyCubePuzzle* puzzle = energyCubePuzzle.Get(); puzzle && viewId == puzzle->id)
        puzzle->StartCubeIdleLoop(open);
    else if (EnergyCubeGeneratorView* generator = energyCubeGeneratorView.Get();
             generator && viewId == generator->id)
        generator->StartCubeIdleLoop(open);
}

// The event type is not looked at here: whichever event a view sends, the branch for that view
// runs. A new event type sent by one of these views would therefore also trigger its step.
void Level2::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    const int reporting = view->id;

    if (reporting == IdOf(debrisView.Get())) {
        // The same spot now leads to the puzzle the bricks covered.
        EnergyCubePuzzle* puzzle = energyCubePuzzle.Get();
        // Leaves before anything changes, so the spot keeps its old reaction when there is no
        // puzzle to lead to.
        if (!puzzle) return;
        // The reaction is stored as text: a puzzle with id 7 gives "7".
        if (Interactable* spot = debrisInteractable.Get()) spot->reactionId = std::to_string(puzzle->id);
        // Init disabled this view, so it is enabled before it is opened.
        EnableView(puzzle->id, true);
        OpenView(puzzle->id, 1.0f);
        if (!InNormalMode()) puzzle->LiftCubeArMode();
    } else if (reporting == IdOf(controlPanelLockView.Get())) {
        // The lock is done with: its spot and view go off, and the main panel takes over, with its
        // own spot enabled.
        if (Interactable* spot = controlPanelLockInteractable.Get()) spot->Enable(false);
        EnableView(reporting, false);
        if (ControlPanelMain* panel = controlPanelMainView.Get()) {
            EnableViewAndSpot(panel, true);
            OpenView(panel->id, 0.5f);
        }
        // Leaves the half-second move to the main panel time to end before the side doors pop.
        content::InvokeNamed(*this, "PopDoors", 1.0f, &Level2::PopDoors);
    } else if (reporting == IdOf(controlPanelLeftVeiw.Get()) ||
               reporting == IdOf(controlPanelRightVeiw.Get())) {
        // Either side panel leads here, and the main panel is told on each report.
        if (ControlPanelMain* panel = controlPanelMainView.Get()) panel->OnSlideDoorsOpen();
    } else if (EnergyCubeGeneratorView* generator = energyCubeGeneratorView.Get();
               reporting == IdOf(generator)) {
        // The generator view reports in two stages. Before the start the report only tries to
        // switch on the oscilloscope, and TurnOn itself refuses until its parts are in place.
        if (!generator->generatorStarted) {
            if (OsosciloscopePuzzle* puzzle = ososciloscopePuzzle.Get()) puzzle->TurnOn();
            return;
        }
        if (const EnergyCubePuzzle* puzzle = energyCubePuzzle.Get()) EnableView(puzzle->id, false);
        // Since the debris was cleared this spot has led to the cube puzzle, so it goes off
        // together with that view.
        if (const Interactable* spot = debrisInteractable.Get()) EnableInteractable(spot->id, false);
        if (FinalActivationCutScene* final = finalCutScene.Get()) {
            OpenView(final->id, 1.0f);
            // A repeated report is harmless to the sequence, as StartCutScene ignores calls once
            // active.
            final->StartCutScene();
        }
        for (engine::GameObject* o : {metalRodsMask.Get(), maskHider.Get()})
            if (o) o->SetActive(true);
        for (const BlowLockView* lock : {blowLock1.Get(), blowLock2.Get()})
            if (lock) EnableView(lock->id, true);
    } else if (reporting == IdOf(ososciloscopePuzzle.Get())) {
        // The tuned oscilloscope closes for good and the player is taken back to the generator,
        // whose lightning starts.
        EnableView(reporting, false);
        if (EnergyCubeGeneratorView* generatorView = energyCubeGeneratorView.Get()) {
            OpenView(generatorView->id, 1.5f);
            generatorView->ActivateLightning();
        }
    } else if (reporting == IdOf(blowLock1.Get()) || reporting == IdOf(blowLock2.Get())) {
        // Both locks share one count. The handle is enabled as it goes from 1 to 2; the equality
        // test keeps later reports from enabling it again.
        ++metalRodsRemoved;
        if (metalRodsRemoved == 2)
            if (DoorHandleView* door = doorHandleView.Get()) door->EnableHandle();
    } else if (DoorHandleView* door = doorHandleView.Get(); reporting == IdOf(door)) {
        // The door also reports in two stages. With the door open, the view is left and disabled,
        // and the exit follows half a second later. Before that, only the level's exit flag is
        // set, and this branch does not touch exitInteractable.
        if (door->doorOpen) {
            GoBack();
            EnableView(reporting, false);
            OpenDoorFully();
            content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level2::EnableExitInteractable);
        } else {
            EnableExit(true);
        }
    }
    (void)type;
    (void)data;
}

// Each panel is optional, but the sound plays once whichever of them is set.
void Level2::PopDoors() {
    if (ControlPanelLeft* left = controlPanelLeftVeiw.Get()) left->PopDoors();
    if (ControlPanelRight* right = controlPanelRightVeiw.Get()) right->PopDoors();
    SoundEngine::PlaySound("LVL2_halfopencurtains");
}

// Undoes both halves of the exit lock set in Init; turning on only one would leave the other as
// Init left it.
void Level2::EnableExitInteractable() {
    EnableExit(true);
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel2() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The strings repeat the members' spelling, "Veiw" included, so data that refers to a field by
    // name depends on it. metalRodsRemoved is left out as run-time state.
    registry.Register<Level2>("Level2")
        .Inherit("Level")
        .Field("debrisView", &Level2::debrisView)
        .Field("energyCubePuzzle", &Level2::energyCubePuzzle)
        .Field("energyCubeGeneratorView", &Level2::energyCubeGeneratorView)
        .Field("controlPanelLockView", &Level2::controlPanelLockView)
        .Field("controlPanelMainView", &Level2::controlPanelMainView)
        .Field("controlPanelLeftVeiw", &Level2::controlPanelLeftVeiw)
        .Field("controlPanelRightVeiw", &Level2::controlPanelRightVeiw)
        .Field("blowLock1", &Level2::blowLock1)
        .Field("blowLock2", &Level2::blowLock2)
        .Field("doorHandleView", &Level2::doorHandleView)
        .Field("ososciloscopePuzzle", &Level2::ososciloscopePuzzle)
        .Field("finalCutScene", &Level2::finalCutScene)
        .Field("debrisInteractable", &Level2::debrisInteractable)
        .Field("controlPanelLockInteractable", &Level2::controlPanelLockInteractable)
        .Field("exitInteractable", &Level2::exitInteractable)
        .Field("metalRodsMask", &Level2::metalRodsMask)
        .Field("maskHider", &Level2::maskHider)
        .Field("allLightnings", &Level2::allLightnings)
        .Operation("StartRotatorLoop", &Level2::StartRotatorLoop)
        .Operation("PopDoors", &Level2::PopDoors)
        .Operation("EnableExitInteractable", &Level2::EnableExitInteractable);
}

}  // namespace game

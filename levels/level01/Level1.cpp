/*
 * Moves the level forward according to which view has reported. HandleViewEvent compares the view
 * with the scene references, then opens a cut-scene, starts a part of the line or frees the way to
 * the exit. Init sets the closed state that these reports later undo: no exit, no main door spot,
 * and a press spot that leads to the casts. The press lever is the report with two outcomes,
 * chosen from the line's pressIsOn while it still holds the old state.
 */
#include "levels/level01/Level1.h"

#include <string>

#include "core/SoundEngine.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/View.h"
#include "levels/level01/ArmFuseBoxView.h"
#include "levels/level01/ConveyerLeverCoverView.h"
#include "levels/level01/ConveyorController.h"
#include "levels/level01/GasBottleInstalledView.h"
#include "levels/level01/Level1Registrations.h"
#include "levels/level01/LockPuzzleView.h"
#include "levels/level01/MainDoor01View.h"
#include "levels/level01/PressHeadView.h"
#include "levels/level01/SideMachanismView.h"

namespace game {

namespace {

// An empty reference gives null too, so without the first test a null view would match it. The
// static_cast needs the full definition of T, which is why each view type compared here has its
// header included.
template <class T>
bool Is(const View* view, const engine::Ref<T>& ref) {
    return view && view == static_cast<const View*>(ref.Get());
}
// A view missing from the scene becomes the id -1 instead of a null dereference.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level1::Init() {
    Level::Init();
    content::InvokeNamed(*this, "SetSkyboxStartColor", 1.0f, &Level1::SetSkyboxStartColor);
    EnableExit(false);
    // This matches the routing OnPressHandleAction sets when the press is about to start: head
    // view off, its spot pointing at the cast view.
    if (PressHeadView* head = pressHeadView.Get()) {
        EnableView(head->id, false);
        // From the room, the press now leads to the belt where the casts are taken.
        if (Interactable* spot = head->interactable.Get())
            spot->reactionId = std::to_string(IdOf(castCollectView.Get()));
    }
    if (MainDoor01View* door = mainDoorView.Get())
        if (Interactable* spot = door->interactable.Get()) spot->Enable(false);
    // Stays off until EnableExitInteractable, after the main door's report.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
}

void Level1::SetSkyboxStartColor() {
    if (engine::RenderSettings* sky = engine::RenderSettings::Active())
        sky->skybox.SetColor(engine::RenderSettings::TintProperty, tintColorCache);
}

void Level1::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    // The base class handles every event first, even one without a view; the null check guards
    // only the level's own reactions.
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    if (Is(view, gasBottleInstalledView)) {
        OpenView(IdOf(burnersCutScene.Get()), 1.5f);
    } else if (Is(view, armFuseBoxView)) {
        EnableViewAndSpot(view, false);
        OpenView(IdOf(armCutScene.Get()), 1.0f);
        if (ConveyorController* line = conveyorController.Get()) line->OnArmActivated();
        SoundEngine::PlaySound("LVL1_cranemove");
    } else if (Is(view, conveyorLeverView)) {
        // Must run before the cut-scene is opened, since it sets that view's target and duration
        // for this pull of the lever.
        OnPressHandleAction();
        // The delayed form, so the cut-scene's lock applies as for the other three.
        OpenView(IdOf(pressCutSceneView.Get()), 0.0f);
    } else if (Is(view, sideMechanismView)) {
        OpenView(IdOf(conveyorCutSceneView.Get()), 1.25f);
        // The belt starts half a second after the cut-scene's own delay of 1.25 seconds, so the
        // player is there to see it move.
        content::InvokeNamed(*this, "StartConveyor", 1.75f, &Level1::StartConveyor);
    } else if (Is(view, lockPuzzleView)) {
        // The solved lock is retired, and the main door, whose spot Init had disabled, becomes the
        // next view to open.
        EnableViewAndSpot(view, false);
        EnableExit(true);
        if (MainDoor01View* door = mainDoorView.Get()) {
            EnableViewAndSpot(door, true);
            OpenView(door->id, 0.5f);
            door->ExtendHandle();
        }
    } else if (Is(view, mainDoorView)) {
        // The player is led out of the door view before that view is disabled.
        GoBack();
        EnableViewAndSpot(view, false);
        OpenDoorFully();
        content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level1::EnableExitInteractable);
    }
}

// pressIsOn is the state before the switch, so the branches read the other way round. First pull:
// it is false, the press is about to start, the head view closes and its spot leads to the casts.
// Next pull: it is true, the press is about to stop, the cut-scene leads on to the head view and
// the cast view closes. A missing line counts as a press that is off.
void Level1::OnPressHandleAction() {
    View* cut = pressCutSceneView.Get();
    PressHeadView* head = pressHeadView.Get();
    View* collect = castCollectView.Get();
    const ConveyorController* line = conveyorController.Get();
    const bool pressOn = line && line->pressIsOn;
    Interactable* headSpot = head ? head->interactable.Get() : nullptr;
    if (!pressOn) {
        if (cut) {
            // An empty target keeps a starting press from leading on to the head view, and clears
            // what an earlier stop had set.
            cut->targetView.Reset();
            cut->duration = 2.0f;
            cut->arriveSensitivty = 1.0f;
        }
        if (head) EnableView(head->id, false);
        if (headSpot) headSpot->reactionId = std::to_string(IdOf(collect));
        if (collect) EnableView(collect->id, true);
    } else {
        if (cut) {
            cut->targetView = engine::Ref<View>(head);
            cut->duration = 2.5f;
            cut->arriveSensitivty = 1.0f;
        }
        if (head) EnableView(head->id, true);
        // The spot has to follow the view that is enabled, or a tap on the press would ask for a
        // disabled one.
        if (headSpot) headSpot->reactionId = std::to_string(IdOf(head));
        if (collect) EnableView(collect->id, false);
    }
}

// Gives the delayed call a method on the level itself; the line is looked up when the delay ends,
// and without one nothing happens.
void Level1::StartConveyor() {
    if (ConveyorController* line = conveyorController.Get()) line->StartConveyor();
}

// EnableExit was already called when the lock was solved; repeating it lets this step work on its
// own. The qualified base call is needed, as an unqualified one would call this override again
// without end.
void Level1::EnableExitInteractable() {
    EnableExit(true);
    Level::EnableExitInteractable();
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel1() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The base Level has to be registered before this, because its fields are inherited. The
    // operations carry the same names as the delayed calls above, so a rename has to cover both.
    registry.Register<Level1>("Level1")
        .Inherit("Level")
        .Field("conveyorController", &Level1::conveyorController)
        .Field("gasBottleInstalledView", &Level1::gasBottleInstalledView)
        .Field("armFuseBoxView", &Level1::armFuseBoxView)
        .Field("conveyorLeverView", &Level1::conveyorLeverView)
        .Field("pressHeadView", &Level1::pressHeadView)
        .Field("sideMechanismView", &Level1::sideMechanismView)
        .Field("lockPuzzleView", &Level1::lockPuzzleView)
        .Field("mainDoorView", &Level1::mainDoorView)
        .Field("armCutScene", &Level1::armCutScene)
        .Field("conveyorCutSceneView", &Level1::conveyorCutSceneView)
        .Field("burnersCutScene", &Level1::burnersCutScene)
        .Field("pressCutSceneView", &Level1::pressCutSceneView)
        .Field("castCollectView", &Level1::castCollectView)
        .Field("exitInteractable", &Level1::exitInteractable)
        .Field("tintColorCache", &Level1::tintColorCache)
        .Operation("SetSkyboxStartColor", &Level1::SetSkyboxStartColor)
        .Operation("StartConveyor", &Level1::StartConveyor)
        .Operation("EnableExitInteractable", &Level1::EnableExitInteractable);
}

}  // namespace game

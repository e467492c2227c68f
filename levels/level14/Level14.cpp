/*
 * Strings the room's views into one sequence. Init closes the views that belong to later stages.
 * HandleViewEvent then compares the reporting view's id with one stage after another and runs the
 * step that follows it: the winding handle leads to the slider, the slider to the melody, the
 * melody to the crank, the crank to the gear lock, and the drawer to the main door and the exit.
 * No progress is stored here; the order comes from which views are open at a time.
 */
#include "levels/level14/Level14.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/Inventory.h"
#include "framework/View.h"
#include "levels/level14/BallerinaDrawerView.h"
#include "levels/level14/BallerinaPickupView.h"
#include "levels/level14/Level14Registrations.h"
#include "levels/level14/MainDoor14View.h"
#include "levels/level14/PianoInnerView.h"
#include "levels/level14/PianoMainView.h"
#include "levels/level14/PianoSliderView.h"
#include "levels/level14/TransformationHandleView.h"
#include "levels/level14/WindingHandleView.h"

namespace game {

namespace {

// Gives an unset reference an id that matches no view, so its branch is passed over. This relies
// on no reporting view having the id -1.
int IdOf(const View* view) { return view ? view->id : -1; }

}  // namespace

void Level14::Init() {
    Level::Init();
    // The slider's view changes twice more: it opens when the winding handle's view reports and
    // closes again when the piano's main view does.
    if (const View* slider = pianoSliderView.Get()) EnableView(slider->id, false);
    EnableViewAndSpot(ballerinaPickupView.Get(), false);
    EnableViewAndSpot(mainDoorView.Get(), false);
    EnableExit(false);
    // The exit must wait for the open door whatever the scene says: one tap on it now would
    // finish the level.
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(false);
}

void Level14::HandleViewEvent(EventManager::ViewEventType type, View* view, const Payload& data) {
    // The base class sees every event first, even one without a view, which the check below then
    // drops.
    Level::HandleViewEvent(type, view, data);
    if (!view) return;
    // The type is not examined from here on: an event of whatever kind from one of the views below
    // moves the room on.
    const int reporting = view->id;

    if (reporting == IdOf(windingHandleView.Get())) {
        if (PianoSliderView* slider = pianoSliderView.Get()) {
            // Undoes Init's closing of this view before the slider is told to appear.
            EnableView(slider->id, true);
            if (const View* reveal = sliderRevealCutScene.Get()) OpenView(reveal->id, 0.25f);
            slider->ShowSlider();
        }
    } else if (reporting == IdOf(pianoInnerView.Get())) {
        // No view is opened at this stage; the slider is only told that the cylinder is in, and
        // its own report later starts the melody.
        if (PianoSliderView* slider = pianoSliderView.Get()) slider->OnCyllinderPlaced();
    } else if (reporting == IdOf(pianoSliderView.Get())) {
        if (PianoMainView* piano = pianoMainView.Get()) {
            OpenView(piano->id, false);
            piano->PlayCurrentMelody();
        }
    } else if (reporting == IdOf(pianoMainView.Get())) {
        if (const View* slider = pianoSliderView.Get()) EnableView(slider->id, false);
        TransformationHandleView* crank = transformatioHandleView.Get();
        // Outside normal mode a cut scene opens in place of the crank's own view. The crank's
        // handle is shown either way, even when that cut scene is unset.
        const View* next = InNormalMode() ? static_cast<const View*>(crank) : arHandleCutScene.Get();
        if (next) OpenView(next->id, 0.25f);
        if (crank) crank->ShowHandle();
    } else if (reporting == IdOf(transformatioHandleView.Get())) {
        if (const View* cut = pianoTransformationCutScene.Get()) OpenView(cut->id, 0.5f);
        EnableViewAndSpot(pianoMainView.Get(), false);
        // Init closed this view. It opens here for the scroll and the gears together, since both
        // belong to it.
        if (BallerinaPickupView* lock = ballerinaPickupView.Get()) {
            lock->EnableScrollPickup();
            EnableViewAndSpot(lock, true);
        }
    } else if (reporting == IdOf(ballerinaDrawerView.Get())) {
        EnableViewAndSpot(ballerinaDrawerView.Get(), false);
        // The door's view and spot come on, the exit shows, the door opens (its openDelay) and
        // pops, and the exit glows.
        if (MainDoor14View* door = mainDoorView.Get()) door->Unlock();
    } else if (reporting == IdOf(mainDoorView.Get())) {
        EnableViewAndSpot(mainDoorView.Get(), false);
        GoBack();
        OpenDoorFully();
        // The exit starts to take taps half a second after OpenDoorFully is called, not along with
        // it.
        content::InvokeNamed(*this, "EnableExitInteractable", 0.5f, &Level14::EnableExitInteractable);
    }
}

// Init switched exitInteractable off by itself, besides hiding the exit, so this override switches
// that same object back on after the base class has done its part.
void Level14::EnableExitInteractable() {
    Level::EnableExitInteractable();
    if (Interactable* exitSpot = exitInteractable.Get()) exitSpot->Enable(true);
}

// Asks the bar to collect the five types in the order listed, and does nothing while there is no
// Inventory.
void Level14::Test() {
    Inventory* bar = Inventory::instance;
    if (!bar) return;
    for (const char* type :
         {"Ballerina14", "HandleSlotBallerine14", "MusicCylinder14", "Screwdriver14", "SlotHandle14"})
        bar->CollectItem(type, glm::vec3(0.0f), true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterLevel14() {
    engine::ComponentRegistry::Instance()
        .Register<Level14>("Level14")
        .Inherit("Level")
        .Field("windingHandleView", &Level14::windingHandleView)
        .Field("pianoMainView", &Level14::pianoMainView)
        .Field("pianoInnerView", &Level14::pianoInnerView)
        .Field("pianoSliderView", &Level14::pianoSliderView)
        .Field("transformatioHandleView", &Level14::transformatioHandleView)
        .Field("ballerinaDrawerView", &Level14::ballerinaDrawerView)
        .Field("ballerinaPickupView", &Level14::ballerinaPickupView)
        .Field("mainDoorView", &Level14::mainDoorView)
        .Field("sliderRevealCutScene", &Level14::sliderRevealCutScene)
        .Field("pianoTransformationCutScene", &Level14::pianoTransformationCutScene)
        .Field("arHandleCutScene", &Level14::arHandleCutScene)
        .Field("exitInteractable", &Level14::exitInteractable)
        .Operation("EnableExitInteractable", &Level14::EnableExitInteractable);
}

}  // namespace game

/*
 * Runs a room's door through two beats, each guarded by its own flag. Unlock enables the view and
 * starts the pop, and after popDelay the door's tap comes on. That tap arrives as a component
 * event and leads to OpenDoorCompletely, which swings the leaf, brings up the exit and reports the
 * action. Later steps are scheduled by name with a delay, and those that need the level do nothing
 * when it is absent.
 */
#include "framework/MainDoorView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Touchable.h"

namespace game {

void MainDoorView::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "doorTap", doorTap.Get(), "door", door.Get());
}

// The tap starts switched off, so the door can't be swung before EnableDoorTap runs.
void MainDoorView::Init() {
    View::Init();
    if (Touchable* tap = doorTap.Get()) tap->Enable(false);
}

// The flag is set before any call out, so a second or nested unlock does nothing.
void MainDoorView::Unlock() {
    if (unlocked) return;
    unlocked = true;
    Level* room = level.Get();
    if (room) {
        room->EnableViewAndSpot(this, true);
        // A delay of 0 still opens the view; only a negative one leaves it enabled but closed.
        if (openDelay >= 0.0f) room->OpenView(id, openDelay);
    }
    if (exitShowDelay >= 0.0f)
        content::InvokeNamed(*this, "ShowExit", exitShowDelay, &MainDoorView::ShowExit);
    PopDoor();
    if (room) room->PopDoorOnUnlock();
}

// Has no guard of its own: each call turns the leaf by popAngle again. With the defaults the leaf
// moves from 1.25 to 2.0 seconds and the tap comes on at 1.25, so a tap can land while the leaf is
// still moving.
void MainDoorView::PopDoor() {
    if (engine::GameObject* leaf = door.Get())
        engine::Tween::RotateAround(leaf, hingeAxis, popAngle, popTime).SetDelay(popDelay).SetEase(popEase);
    if (!unlockSound.empty()) SoundEngine::PlaySound(unlockSound, 1.0f, popDelay);
    // Tracked at the call itself, while the sound waits for popDelay.
    if (!unlockAnalytics.empty()) AnalyticsManager::TrackCustomEvent(unlockAnalytics);
    content::InvokeNamed(*this, "EnableDoorTap", popDelay, &MainDoorView::EnableDoorTap);
}

void MainDoorView::EnableDoorTap() {
    if (Touchable* tap = doorTap.Get()) tap->Enable(true);
}

void MainDoorView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // The null test keeps an event without a component from matching a door that names no tap. The
    // event's type is not looked at.
    if (component && component == doorTap.Get()) OpenDoorCompletely();
}

// The tap stays enabled after the swing; opened is what makes further taps do nothing.
void MainDoorView::OpenDoorCompletely() {
    if (opened) return;
    opened = true;
    if (engine::GameObject* leaf = door.Get()) {
        // A tap during the pop stops it; the swing starts from the angle reached.
        engine::Tween::Cancel(*leaf);
        // The angle adds to the current one: a finished pop of -20 and a swing of -70 leave the
        // leaf at -90 degrees.
        engine::Tween::RotateAround(leaf, hingeAxis, swingAngle, swingTime).SetEase(swingEase);
    }
    if (!openSound.empty()) SoundEngine::PlaySound(openSound);
    if (!openAnalytics.empty()) AnalyticsManager::TrackCustomEvent(openAnalytics);
    if (exitSpot) content::InvokeNamed(*this, "EnableExitSpot", exitDelay, &MainDoorView::EnableExitSpot);
    // The view and its spot go off before the return to the room, so the spot is already disabled
    // when the player is back there.
    if (leaveOnOpen)
        if (Level* room = level.Get()) {
            room->EnableViewAndSpot(this, false);
            room->GoBack();
            room->OpenDoorFully();
        }
    // Reported last, after the room has been dealt with, and also when there is no level.
    OnAction();
}

void MainDoorView::EnableExitSpot() {
    // Shown first and on its own, so the exit appears even if the spot has gone during the delay.
    ShowExit();
    if (Interactable* spot = exitSpot.Get()) spot->Enable(true);
}

void MainDoorView::ShowExit() {
    if (Level* room = level.Get()) room->EnableExit(true);
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoorView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainDoorView>("MainDoorView")
        .Inherit("View")
        .Field("doorTap", &MainDoorView::doorTap)
        .Field("door", &MainDoorView::door)
        .Field("hingeAxis", &MainDoorView::hingeAxis)
        .Field("popAngle", &MainDoorView::popAngle)
        .Field("popDelay", &MainDoorView::popDelay)
        .Field("popTime", &MainDoorView::popTime)
        .Field("popEase", &MainDoorView::popEase)
        .Field("swingAngle", &MainDoorView::swingAngle)
        .Field("swingTime", &MainDoorView::swingTime)
        .Field("swingEase", &MainDoorView::swingEase)
        .Field("unlockSound", &MainDoorView::unlockSound)
        .Field("openSound", &MainDoorView::openSound)
        .Field("unlockAnalytics", &MainDoorView::unlockAnalytics)
        .Field("openAnalytics", &MainDoorView::openAnalytics)
        .Field("openDelay", &MainDoorView::openDelay)
        .Field("exitShowDelay", &MainDoorView::exitShowDelay)
        .Field("exitSpot", &MainDoorView::exitSpot)
        .Field("exitDelay", &MainDoorView::exitDelay)
        .Field("leaveOnOpen", &MainDoorView::leaveOnOpen)
        .Operation("Unlock", &MainDoorView::Unlock)
        .Operation("PopDoor", &MainDoorView::PopDoor)
        .Operation("EnableDoorTap", &MainDoorView::EnableDoorTap)
        .Operation("OpenDoorCompletely", &MainDoorView::OpenDoorCompletely)
        .Operation("EnableExitSpot", &MainDoorView::EnableExitSpot)
        .Operation("ShowExit", &MainDoorView::ShowExit);
}

}  // namespace game

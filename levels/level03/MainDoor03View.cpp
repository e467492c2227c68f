/*
 * Holds the room's double door shut until two separate events have both arrived, then pops it open
 * and later swings it wide. Each event sets its own flag and calls PopDoors, which goes on to
 * Unlock only when both are set, so their order does not matter. The base class moves its own
 * leaf; the overrides here give the right leaf a motion with the angle negated.
 */
#include "levels/level03/MainDoor03View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void MainDoor03View::OnLoaded() {
    MainDoorView::OnLoaded();
    content::CheckTapKeepsTarget(*this, "doorTap", doorTap.Get(), "doorRight", doorRight.Get());
}

void MainDoor03View::OnBlockerLifted() {
    blockerLifted = true;
    // With the beam already broken, PopDoors plays this same sound, so it is left out here to keep
    // one lift from sounding twice.
    if (!woodenBeamBroken) SoundEngine::PlaySound("LVL3_doorunlock");
    PopDoors();
}

void MainDoor03View::OnWoodenBeamBroken() {
    woodenBeamBroken = true;
    PopDoors();
}

void MainDoor03View::PopDoors() {
    if (!blockerLifted || !woodenBeamBroken || unlocked) return;
    SoundEngine::PlaySound("LVL3_doorunlock");
    // The view and its spot on, the view opening, the exit shown, the pop and the exit's glow.
    Unlock();
    SoundEngine::FadeOutSound("LVL3_steamwheel_work_lp", 1.0f);
}

void MainDoor03View::PopDoor() {
    MainDoorView::PopDoor();
    if (engine::GameObject* leaf = doorRight.Get())
        engine::Tween::RotateAround(leaf, hingeAxis, -popAngle, popTime).SetDelay(popDelay).SetEase(popEase);
    // The leaves take their tap a little after they start to move.
    content::CancelNamed(*this, "EnableDoorTap");
    // The pending call of this name is dropped first, so doorTapDelay alone sets the time.
    content::InvokeNamed(*this, "EnableDoorTap", doorTapDelay, &MainDoorView::EnableDoorTap);
}

void MainDoor03View::OpenDoorCompletely() {
    if (opened) return;
    if (engine::GameObject* leaf = doorRight.Get()) {
        // The pop may still be waiting or running; left alive, it would turn the leaf together
        // with the swing.
        engine::Tween::Cancel(*leaf);
        engine::Tween::RotateAround(leaf, hingeAxis, -swingAngle, swingTime).SetEase(swingEase);
    }
    MainDoorView::OpenDoorCompletely();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor03View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<MainDoor03View>("MainDoor03View")
        .Inherit("MainDoorView")
        .Field("doorRight", &MainDoor03View::doorRight)
        .Field("doorTapDelay", &MainDoor03View::doorTapDelay)
        .Field("blockerLifted", &MainDoor03View::blockerLifted)
        .Field("woodenBeamBroken", &MainDoor03View::woodenBeamBroken)
        .Operation("PopDoors", &MainDoor03View::PopDoors);
}

}  // namespace game

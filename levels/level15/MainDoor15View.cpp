/*
 * Moves the double door in two stages. PopDoor starts the frame's slide, the small turn of both
 * wings, the unlock sound and the timer for taps together, each with its own delay.
 * OpenDoorCompletely later swings the right wing itself and leaves the rest of the opening to the
 * base class.
 */
#include "levels/level15/MainDoor15View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

void MainDoor15View::PopDoor() {
    if (engine::GameObject* frame = doorsContainer.Get())
        engine::Tween::MoveLocalX(frame, frameSlideTo, frameSlideTime)
            .SetDelay(frameSlideDelay)
            .SetEase(engine::Ease::InQuad);
    if (engine::GameObject* wing = door.Get())
        engine::Tween::RotateAround(wing, hingeAxis, popAngle, popTime).SetDelay(popDelay).SetEase(popEase);
    // The same axis, time, delay and ease as the left wing with the angle negated, so the two stay
    // mirrored.
    if (engine::GameObject* wing = doorRight.Get())
        engine::Tween::RotateAround(wing, hingeAxis, -popAngle, popTime).SetDelay(popDelay).SetEase(popEase);
    if (!unlockSound.empty()) SoundEngine::PlaySound(unlockSound, 1.0f, unlockSoundDelay);
    // Counted from this call, like the tween delays. With the default values the frame stops at
    // 1.75 + 1.0 = 2.75 s and taps start at 3.3 s.
    content::InvokeNamed(*this, "EnableDoorTap", tapDelay, &MainDoorView::EnableDoorTap);
}

void MainDoor15View::OpenDoorCompletely() {
    // Must come before the tween: a repeated call would add another swingAngle to the right wing.
    if (opened) return;
    // A tap during the pop stops it; the swing adds to the angle reached.
    if (engine::GameObject* wing = doorRight.Get()) {
        engine::Tween::Cancel(*wing);
        engine::Tween::RotateAround(wing, hingeAxis, -swingAngle, swingTime).SetEase(swingEase);
    }
    MainDoorView::OpenDoorCompletely();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor15View() {
    engine::ComponentRegistry::Instance()
        .Register<MainDoor15View>("MainDoor15View")
        .Inherit("MainDoorView")
        .Field("doorRight", &MainDoor15View::doorRight)
        .Field("doorsContainer", &MainDoor15View::doorsContainer)
        .Field("frameSlideDelay", &MainDoor15View::frameSlideDelay)
        .Field("frameSlideTo", &MainDoor15View::frameSlideTo)
        .Field("frameSlideTime", &MainDoor15View::frameSlideTime)
        .Field("unlockSoundDelay", &MainDoor15View::unlockSoundDelay)
        .Field("tapDelay", &MainDoor15View::tapDelay)
        .Operation("PopDoors", &MainDoor15View::PopDoors);
}

}  // namespace game

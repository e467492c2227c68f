/*
 * Opens the door in two stages, a small pop and then a full swing. PopDoor starts the first stage
 * and, after the same delay, makes the door tappable; the tap comes back through
 * ReceiveComponentEvent and runs OpenDoorCompletely, which swings the leaf and reports the action.
 * The tap stays off from Init until then, so the door cannot be opened before the pop.
 */
#include "levels/level16/MainDoor16View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level16/Level16Registrations.h"

namespace game {

void MainDoor16View::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "doorTap", doorTap.Get(), "door", door.Get());
}

void MainDoor16View::Init() {
    View::Init();
    if (Touchable* tap = doorTap.Get()) tap->Enable(false);
}

void MainDoor16View::PopDoor() {
    if (engine::GameObject* leaf = door.Get())
        engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, -20.0f, 0.75f)
            .SetDelay(PopDelay)
            .SetEase(engine::Ease::OutBack);
    SoundEngine::PlaySound("LVL16_doorunlock", 1.0f, PopDelay);
    // The tap comes on as the pop begins, at 1.25 s, not when it ends at 2 s, so a tap can land in
    // the middle of the pop.
    content::InvokeNamed(*this, "EnableDoorTap", PopDelay, &MainDoor16View::EnableDoorTap);
}

void MainDoor16View::EnableDoorTap() {
    if (Touchable* tap = doorTap.Get()) tap->Enable(true);
}

void MainDoor16View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (component && component == doorTap.Get()) OpenDoorCompletely();
}

void MainDoor16View::OpenDoorCompletely() {
    if (engine::GameObject* leaf = door.Get()) {
        // A tap during the pop stops it; the swing starts from the angle reached.
        engine::Tween::Cancel(*leaf);
        // The angle is relative: after a finished pop, -20 and -70 add up to a quarter turn.
        engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, -70.0f, 1.0f).SetEase(engine::Ease::OutQuad);
    }
    SoundEngine::PlaySound("LVL16_doorsqueak");
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor16View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<MainDoor16View>("MainDoor16View")
        .Inherit("View")
        .Field("doorTap", &MainDoor16View::doorTap)
        .Field("door", &MainDoor16View::door)
        .Operation("PopDoor", &MainDoor16View::PopDoor)
        .Operation("EnableDoorTap", &MainDoor16View::EnableDoorTap);
}

}  // namespace game

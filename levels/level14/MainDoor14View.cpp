#include "levels/level14/MainDoor14View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

void MainDoor14View::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "doorTap", doorTap.Get(), "entireDoor", entireDoor.Get());
}

void MainDoor14View::Init() {
    View::Init();
    if (Touchable* tap = doorTap.Get()) tap->Enable(false);
}

void MainDoor14View::PopDoor() {
    if (engine::GameObject* leaf = entireDoor.Get())
        engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, -20.0f, 1.1f)
            .SetDelay(PopDelay)
            .SetEase(engine::Ease::OutBack);
    SoundEngine::PlaySound("LVL14_doorunlock", 1.0f, PopDelay);
    content::InvokeNamed(*this, "EnableDoorTap", 0.5f, &MainDoor14View::EnableDoorTap);
}

void MainDoor14View::EnableDoorTap() {
    if (Touchable* tap = doorTap.Get()) tap->Enable(true);
}

void MainDoor14View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (component && component == doorTap.Get()) OpenDoorCompletely();
}

void MainDoor14View::OpenDoorCompletely() {
    if (engine::GameObject* leaf = entireDoor.Get()) {
        // A tap before the pop has played cancels it; the swing starts from where the leaf is.
        engine::Tween::Cancel(*leaf);
        engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, -70.0f, 1.2f).SetEase(engine::Ease::OutQuad);
    }
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
    SoundEngine::PlaySound("LVL14_doorsqueak");
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor14View() {
    engine::ComponentRegistry::Instance()
        .Register<MainDoor14View>("MainDoor14View")
        .Inherit("View")
        .Field("doorTap", &MainDoor14View::doorTap)
        .Field("entireDoor", &MainDoor14View::entireDoor)
        .Operation("EnableDoorTap", &MainDoor14View::EnableDoorTap);
}

}  // namespace game

#include "levels/level15/MainDoor15View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Touchable.h"
#include "levels/level15/Level15Registrations.h"

namespace game {

namespace {

constexpr glm::vec3 Hinge{1.0f, 0.0f, 0.0f};

}  // namespace

void MainDoor15View::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "doorsTap", doorsTap.Get(), "doorLeft", doorLeft.Get());
    content::CheckTapKeepsTarget(*this, "doorsTap", doorsTap.Get(), "doorRight", doorRight.Get());
}

void MainDoor15View::Init() {
    View::Init();
    if (Touchable* tap = doorsTap.Get()) tap->Enable(false);
}

void MainDoor15View::PopDoors() {
    if (engine::GameObject* frame = doorsContainer.Get())
        engine::Tween::MoveLocalX(frame, 1.0f, 1.0f).SetDelay(FrameDelay).SetEase(engine::Ease::InQuad);
    if (engine::GameObject* wing = doorLeft.Get())
        engine::Tween::RotateAround(wing, Hinge, -PopAngle, 0.55f)
            .SetDelay(PopDelay)
            .SetEase(engine::Ease::OutBack);
    if (engine::GameObject* wing = doorRight.Get())
        engine::Tween::RotateAround(wing, Hinge, PopAngle, 0.55f)
            .SetDelay(PopDelay)
            .SetEase(engine::Ease::OutBack);
    SoundEngine::PlaySound("LVL15_doorunlock", 1.0f, 1.5f);
    content::InvokeNamed(*this, "EnableDoorTap", TapDelay, &MainDoor15View::EnableDoorTap);
}

void MainDoor15View::EnableDoorTap() {
    if (Touchable* tap = doorsTap.Get()) tap->Enable(true);
}

void MainDoor15View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (component && component == doorsTap.Get()) OpenDoorsCompletely();
}

void MainDoor15View::OpenDoorsCompletely() {
    // A tap during the pop stops it; the swing adds to the angle reached.
    if (engine::GameObject* wing = doorLeft.Get()) {
        engine::Tween::Cancel(*wing);
        engine::Tween::RotateAround(wing, Hinge, -SwingAngle, 1.35f).SetEase(engine::Ease::OutQuad);
    }
    if (engine::GameObject* wing = doorRight.Get()) {
        engine::Tween::Cancel(*wing);
        engine::Tween::RotateAround(wing, Hinge, SwingAngle, 1.35f).SetEase(engine::Ease::OutQuad);
    }
    SoundEngine::PlaySound("LVL15_doorpullopen");
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor15View() {
    engine::ComponentRegistry::Instance()
        .Register<MainDoor15View>("MainDoor15View")
        .Inherit("View")
        .Field("doorsTap", &MainDoor15View::doorsTap)
        .Field("doorsContainer", &MainDoor15View::doorsContainer)
        .Field("doorLeft", &MainDoor15View::doorLeft)
        .Field("doorRight", &MainDoor15View::doorRight)
        .Operation("EnableDoorTap", &MainDoor15View::EnableDoorTap);
}

}  // namespace game

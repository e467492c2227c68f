#include "levels/level03/MainDoor03View.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Interactable.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

namespace {

void Turn(engine::GameObject* leaf, float degrees, float time, float delay, engine::Ease ease) {
    if (!leaf) return;
    engine::Tween::RotateAround(leaf, {0.0f, 0.0f, 1.0f}, degrees, time).SetDelay(delay).SetEase(ease);
}

}  // namespace

void MainDoor03View::OnLoaded() {
    content::CheckTapKeepsTarget(*this, "doorsTap", doorsTap.Get(), "doorLeft", doorLeft.Get());
    content::CheckTapKeepsTarget(*this, "doorsTap", doorsTap.Get(), "doorRight", doorRight.Get());
}

void MainDoor03View::Init() {
    View::Init();
    level3::EnableControl(doorsTap.Get(), false);
    Level* l = level.Get();
    if (const Interactable* own = interactable.Get(); l && own) l->EnableInteractable(own->id, false);
}

void MainDoor03View::OnBlockerLifted() {
    blockerLifted = true;
    if (!woodenBeamBroken) SoundEngine::PlaySound("LVL3_doorunlock");
    PopDoors();
}

void MainDoor03View::OnWoodenBeamBroken() {
    woodenBeamBroken = true;
    PopDoors();
}

void MainDoor03View::PopDoors() {
    if (!blockerLifted || !woodenBeamBroken) return;
    Level* l = level.Get();
    if (l) {
        l->EnableExit(true);
        l->OpenView(id, 0.5f);
        if (const Interactable* own = interactable.Get()) l->EnableInteractable(own->id, true);
    }
    SoundEngine::PlaySound("LVL3_doorunlock");
    Turn(doorLeft.Get(), PopAngle, 1.0f, 0.2f, engine::Ease::OutBack);
    Turn(doorRight.Get(), -PopAngle, 1.0f, 0.2f, engine::Ease::OutBack);
    if (l) l->PopDoorOnUnlock();
    content::InvokeNamed(*this, "EnableDoorsTap", 0.35f, &MainDoor03View::EnableDoorsTap);
    SoundEngine::FadeOutSound("LVL3_steamwheel_work_lp", 1.0f);
}

void MainDoor03View::EnableDoorsTap() { level3::EnableControl(doorsTap.Get(), true); }

void MainDoor03View::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt, const Payload&) {
    if (component && component == doorsTap.Get() && evt == ComponentEventType::Action) OpenDoors();
}

void MainDoor03View::OpenDoors() {
    // A tap during the pop stops it; the swing goes on from the angle reached.
    for (engine::GameObject* leaf : {doorLeft.Get(), doorRight.Get()})
        if (leaf) engine::Tween::Cancel(*leaf);
    Turn(doorLeft.Get(), OpenAngle, 1.5f, 0.0f, engine::Ease::OutQuad);
    Turn(doorRight.Get(), -OpenAngle, 1.5f, 0.0f, engine::Ease::OutQuad);
    SoundEngine::PlaySound("LVL3_doorsqueak");
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterMainDoor03View() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<MainDoor03View>("MainDoor03View")
        .Inherit("View")
        .Field("doorsTap", &MainDoor03View::doorsTap)
        .Field("doorLeft", &MainDoor03View::doorLeft)
        .Field("doorRight", &MainDoor03View::doorRight)
        .Field("blockerLifted", &MainDoor03View::blockerLifted)
        .Field("woodenBeamBroken", &MainDoor03View::woodenBeamBroken)
        .Operation("PopDoors", &MainDoor03View::PopDoors)
        .Operation("EnableDoorsTap", &MainDoor03View::EnableDoorsTap);
}

}  // namespace game

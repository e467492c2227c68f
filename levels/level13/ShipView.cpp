/*
 * Opens the deck once, through a call to OpenShip or an event from openShipAR, and then hands out
 * the shell and the gem. Init turns both pickups and the AR tap off, EnableShipTap turns the tap
 * on, and OpenShip schedules EnableShell, which turns the pickups on. The shipOpened flag keeps a
 * second call from repeating the sequence.
 */
#include "levels/level13/ShipView.h"

#include "core/SoundEngine.h"
#include "core/Utils.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void ShipView::Init() {
    View::Init();
    if (Touchable* tap = openShipAR.Get()) tap->Enable(false);
    // Only the opened deck hands these out, whatever the scene says.
    if (Touchable* pickup = shell.Get()) pickup->Enable(false);
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
}

void ShipView::ActivateARMode() {
    View::ActivateARMode();
    // Gone when an earlier play collected it.
    if (Touchable* gem = gemPickup.Get()) gem->Enable(false);
    if (Touchable* tap = openInner.Get()) tap->Enable(false);
    if (engine::MeshRenderer* water = waterMat.Get()) {
        const float s = content::ARImpulseScale();
        for (const char* property : {"_Height", "_Length"}) {
            // A material without the property is left as it is.
            auto it = water->material.floats.find(property);
            if (it != water->material.floats.end()) it->second *= s;
        }
    }
}

void ShipView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    // An unset openShipAR gives null, which would equal a null component, so that is ruled out
    // first. The event type is not looked at; repeated events end at the shipOpened check.
    if (component && component == openShipAR.Get()) OpenShip();
}

void ShipView::OpenShip() {
    if (shipOpened) return;
    shipOpened = true;
    if (Touchable* tap = openInner.Get()) tap->Enable(false);
    const Level* l = level.Get();
    const bool ar = l && l->gameMode == Game::GameMode::AR;
    // The swing lasts 2 s, so the deck is open 3.7 s after the call, or 2 s after it in AR.
    const float delay = ar ? 0.0f : DeckDelay;
    if (engine::GameObject* deck = shipTop.Get())
        engine::Tween::RotateAround(deck, {1.0f, 0.0f, 0.0f}, -90.0f, 2.0f)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutCubic);
    // Uses the deck's delay, so that the sound starts with the swing.
    SoundEngine::PlaySound("LVL13_openshipdeck", 1.0f, delay);
    SetCamera(1);
    if (Level* live = level.Get()) live->OpenView(id, 1.0f);
    OnAction();
    // Counted from this call and not from the swing: at 2 s the deck has just finished in AR, and
    // elsewhere has been moving for 0.3 s.
    content::InvokeNamed(*this, "EnableShell", ShellDelay, &ShipView::EnableShell);
}

void ShipView::EnableShipTap() {
    if (Touchable* tap = openShipAR.Get()) tap->Enable(true);
}

void ShipView::EnableShell() {
    if (Touchable* pickup = shell.Get()) pickup->Enable(true);
    Utils::ActivateParticle(shellParticles.Get(), true);
    // Gone when an earlier play collected it: then there is nothing to show.
    if (Touchable* gem = gemPickup.Get()) {
        gem->Enable(true);
        Utils::ActivateParticle(gemParticles.Get(), true);
    }
}

// ---- registration ------------------------------------------------------------------------

void RegisterShipView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ShipView>("ShipView")
        .Inherit("View")
        .Field("shell", &ShipView::shell)
        .Field("gemPickup", &ShipView::gemPickup)
        .Field("shipTop", &ShipView::shipTop)
        .Field("openInner", &ShipView::openInner)
        .Field("openShipAR", &ShipView::openShipAR)
        .Field("gemParticles", &ShipView::gemParticles)
        .Field("shellParticles", &ShipView::shellParticles)
        .Field("waterMat", &ShipView::waterMat)
        .Operation("EnableShell", &ShipView::EnableShell);
}

}  // namespace game

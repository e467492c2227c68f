/*
 * Runs the open furnace as a chain of timed steps: the fire is lit and the door pops ajar, the
 * player swings it wide, coal goes in, and the door shuts itself. The steps hand over to each
 * other by named delayed calls, or by events from the door rotator and the shovel target. Controls
 * are switched on when their step is reached, which keeps door, shovel and coal in that order. The
 * chain ends in OnAction, which Level3 answers by opening the lever view.
 */
#include "levels/level03/FurnaceOpenView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/DragRotator.h"
#include "framework/Level.h"
#include "framework/Touchable.h"
#include "levels/level03/Level3Content.h"
#include "levels/level03/Level3Registrations.h"

namespace game {

void FurnaceOpenView::OnLoaded() {
    // The pop angle and the opening threshold are both shares of maxAngle, so the whole door logic
    // rests on this one scene value.
    if (const DragRotator* r = doorRot.Get()) content::CheckLimit(*this, "doorRot.maxAngle", r->maxAngle);
}

void FurnaceOpenView::Init() {
    View::Init();
    level3::EnableControl(shovelTarget.Get(), false);
    level3::EnableControl(doorRot.Get(), false);
    level3::Show(shovelWithCoal, false);
}

void FurnaceOpenView::PopDoor() {
    level3::Particles(fire, true);
    level3::Particles(smoke, true);
    content::InvokeNamed(*this, "Pop", 1.0f, &FurnaceOpenView::Pop);
    // Half a second after Pop has set its target, so the player's drag does not compete with the
    // pop.
    content::InvokeNamed(*this, "EnableDoorRot", 1.5f, &FurnaceOpenView::EnableDoorRot);
}

void FurnaceOpenView::Pop() {
    // With a maxAngle of 100 the door is sent to 10, well below the 40 that counts as open, so the
    // pop alone never triggers OpenDoor.
    if (DragRotator* r = doorRot.Get()) r->targetAngle = PopShare * r->maxAngle;
    arriveSensitivty = 1.0f;
}

void FurnaceOpenView::EnableDoorRot() { level3::EnableControl(doorRot.Get(), true); }

void FurnaceOpenView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                            const Payload&) {
    if (!component) return;
    if (component == doorRot.Get()) {
        // The event type does not matter here, only how far the door is meant to go. The doorOpen
        // flag makes this a one-time step, although the rotator may report many times.
        if (!doorOpen && doorRot->targetAngle > OpenShare * doorRot->maxAngle) OpenDoor();
    } else if (component == shovelTarget.Get() && evt == ComponentEventType::Action) {
        PourCoal();
    }
}

void FurnaceOpenView::OpenDoor() {
    doorOpen = true;
    if (DragRotator* r = doorRot.Get()) {
        r->Enable(false);
        r->targetAngle = r->maxAngle;
    }
    SoundEngine::PlaySound("LVL3_doorsqueak");
    SoundEngine::PlaySound("LVL3_fire_smoldering_lp", 0.5f);
    // Until now the hints had no business at the coal heap or the shovel.
    level3::EnableHint(coalPickupTarget.Get());
    level3::EnableHint(shovelPickup.Get());
    // Off since Init, so the coal step waits until the door stands open.
    level3::EnableControl(shovelTarget.Get(), true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::FURNACE_DOOR_OPEN);
}

void FurnaceOpenView::PourCoal() {
    if (Level* l = level.Get()) l->Lock(true, 3.5f);
    level3::Show(shovelWithCoal, true);
    level3::PlayAnimation(shovelWithCoal);
    SoundEngine::PlaySound("LVL3_shovel", 1.0f, 1.2f);
    SoundEngine::PlaySound("LVL3_fire_burning_lp", 1.0f, 1.5f);
    SoundEngine::FadeSound("LVL3_fire_smoldering_lp", 0.0f, 1.0f);
    // Counted from the pour, the fire grows at 2.25 s, the shovel vanishes at 2.75 s, CloseDoor
    // runs at 3.75 s and OnDoorClosed at 5.75 s. The later two are started from OnCoalPlaced, so
    // changing its delay shifts them as well.
    content::InvokeNamed(*this, "BoostFire", 2.25f, &FurnaceOpenView::BoostFire);
    content::InvokeNamed(*this, "OnCoalPlaced", 2.75f, &FurnaceOpenView::OnCoalPlaced);
}

void FurnaceOpenView::BoostFire() {
    if (engine::ParticleSystem* f = fire.Get()) f->emissionRate = 50.0f;
}

void FurnaceOpenView::OnCoalPlaced() {
    level3::Show(shovelWithCoal, false);
    content::InvokeNamed(*this, "CloseDoor", 1.0f, &FurnaceOpenView::CloseDoor);
    content::InvokeNamed(*this, "OnDoorClosed", 3.0f, &FurnaceOpenView::OnDoorClosed);
}

void FurnaceOpenView::CloseDoor() {
    if (DragRotator* r = doorRot.Get()) {
        r->easing = 30.0f;
        // doorOpen stays true, so rotator events on the way back cannot run OpenDoor again.
        r->targetAngle = r->minAngle;
    }
    SoundEngine::PlaySound("LVL3_closefurnace", 1.0f, 0.1f);
    SoundEngine::FadeSound("LVL3_fire_burning_lp", 0.0f, 2.0f);
}

void FurnaceOpenView::OnDoorClosed() {
    // The particles keep going for the two seconds the door is given to shut, so the fire does not
    // go out in full view.
    level3::Particles(fire, false);
    level3::Particles(smoke, false);
    OnAction();
}

// ---- registration ------------------------------------------------------------------------

void RegisterFurnaceOpenView() {
    // The delayed steps are registered under the same names that InvokeNamed gets above; keep the
    // two in step on a rename.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
    registry.Register<FurnaceOpenView>("FurnaceOpenView")
        .Inherit("View")
        .Field("coalPickupTarget", &FurnaceOpenView::coalPickupTarget)
        .Field("shovelPickup", &FurnaceOpenView::shovelPickup)
        .Field("shovelTarget", &FurnaceOpenView::shovelTarget)
        .Field("doorRot", &FurnaceOpenView::doorRot)
        .Field("shovelWithCoal", &FurnaceOpenView::shovelWithCoal)
        .Field("fire", &FurnaceOpenView::fire)
        .Field("smoke", &FurnaceOpenView::smoke)
        .Field("doorOpen", &FurnaceOpenView::doorOpen)
        .Operation("PopDoor", &FurnaceOpenView::PopDoor)
        .Operation("Pop", &FurnaceOpenView::Pop)
        .Operation("EnableDoorRot", &FurnaceOpenView::EnableDoorRot)
        .Operation("BoostFire", &FurnaceOpenView::BoostFire)
        .Operation("OnCoalPlaced", &FurnaceOpenView::OnCoalPlaced)
        .Operation("CloseDoor", &FurnaceOpenView::CloseDoor)
        .Operation("OnDoorClosed", &FurnaceOpenView::OnDoorClosed);
}

}  // namespace game

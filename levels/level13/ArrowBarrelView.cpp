/*
 * Holds the arrows back until the lid has been slid far enough, then hands the lid to physics and
 * lets the arrows be taken. Slider events lead to ThrowLid, pickup events to ItemCollected, which
 * counts towards closing the view.
 */
#include "levels/level13/ArrowBarrelView.h"

#include "core/AnalyticsManager.h"
#include "core/SoundEngine.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "framework/ContentHelpers.h"
#include "framework/Level.h"
#include "framework/Slider.h"
#include "framework/Touchable.h"
#include "levels/level13/Level13Registrations.h"

namespace game {

void ArrowBarrelView::Init() {
    View::Init();
    if (Slider* lid = barrelTop.Get()) {
        lid->progress = LidStart;
        lid->SetPositionFromProgress(true);
    }
    // The arrows lie under the lid until it is off, whatever the scene says.
    if (Touchable* pickup = arrows.Get()) pickup->Enable(false);
}

void ArrowBarrelView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType, const Payload&) {
    if (!component) return;
    if (component == barrelTop.Get()) {
        // The lid starts at 0.1, so with the default threshold of 0.5 a progress of 0.49 does
        // nothing and 0.5 throws it. ThrowLid disables the slider, which makes isEnabled the guard
        // against a second throw.
        if (barrelTop->isEnabled && barrelTop->currentProgress >= barrelTopThreshold) ThrowLid();
    } else if (component == arrows.Get() || component == disk.Get()) {
        ItemCollected();
    }
}

void ArrowBarrelView::ThrowLid() {
    Slider* lid = barrelTop.Get();
    lid->Enable(false, false);
    const Level* l = level.Get();
    // Without a level the scale stays 1, the same as outside AR.
    const float scale = l && l->gameMode == Game::GameMode::AR ? content::ARImpulseScale() : 1.0f;
    if (engine::Rigidbody* body = barrelTopRb.Get()) {
        // A kinematic body ignores forces, so this must come before the push and the spin.
        body->isKinematic = false;
        body->WakeUp();
        body->AddRelativeForce(LidForce * scale, engine::ForceMode::Force);
        body->AddRelativeTorque(LidTorque * scale, engine::ForceMode::Force);
    } else {
        engine::Log::Warning(content::Where(*this, "barrelTopRb") + " is unset; the lid cannot be thrown");
    }
    SoundEngine::PlaySound("LVL13_openkeglid");
    // The lid gets three seconds to fly before its object goes.
    content::DestroyLater(&lid->gameObject(), 3.0f);
    if (Touchable* pickup = arrows.Get()) pickup->Enable(true);
    AnalyticsManager::TrackCustomEvent(AnalyticsManager::BARREL_COVER_REMOVED);
}

void ArrowBarrelView::ItemCollected() {
    // The first pickup makes the count 1 and returns; the second makes it 2 and closes the view,
    // in whichever order the items are taken.
    if (++collectedItems < 2) return;
    if (Level* l = level.Get()) l->EnableViewAndSpot(this, false);
}

// ---- registration ------------------------------------------------------------------------

void RegisterArrowBarrelView() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    registry.Register<ArrowBarrelView>("ArrowBarrelView")
        .Inherit("View")
        .Field("barrelTop", &ArrowBarrelView::barrelTop)
        .Field("barrelTopRb", &ArrowBarrelView::barrelTopRb)
        .Field("arrows", &ArrowBarrelView::arrows)
        .Field("disk", &ArrowBarrelView::disk)
        .Field("barrelTopThreshold", &ArrowBarrelView::barrelTopThreshold);
}

}  // namespace game

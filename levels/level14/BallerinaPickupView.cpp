/*
 * Runs the gear lock from the events its parts send. A Snap makes CheckComplete read the gears'
 * stops; once they satisfy it, OnPuzzleComplete switches the gears off and the figurine's pickup
 * on. A skip hands the gears their end angles and then calls the same OnPuzzleComplete, so both
 * ways finish alike. After that, an event from the pickup turns on the hint at the hook.
 */
#include "levels/level14/BallerinaPickupView.h"

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Level.h"
#include "framework/Rotator.h"
#include "framework/Touchable.h"
#include "levels/level14/Level14Registrations.h"

namespace game {

namespace {

constexpr const char* GearSounds[] = {"LVL14_leftsidegearmove", "LVL14_uprightgearmove",
                                      "LVL14_rightdowngearmove"};

}  // namespace

void BallerinaPickupView::Init() {
    Puzzle::Init();
    if (Touchable* pickup = ballerinaPickup.Get()) pickup->Enable(false);
}

void BallerinaPickupView::ReceiveComponentEvent(BaseComponent* component, ComponentEventType evt,
                                                const Payload&) {
    // Without this check a null sender would equal an unset ballerinaPickup and pass for the
    // figurine.
    if (!component) return;
    if (evt == ComponentEventType::Snap) {
        CheckComplete();
        // The sound goes by the gear's index, so rotators must list the gears in the order of
        // GearSounds.
        for (size_t i = 0; i < rotators.size() && i < 3; ++i)
            if (const Rotator* gear = rotators[i].Get(); gear == component && gear->moved)
                SoundEngine::PlaySound(GearSounds[i]);
    } else if (component == ballerinaPickup.Get()) {
        // Hints lead to the drawer next.
        if (Touchable* hook = hookTarget.Get()) hook->hintEnabled = true;
    }
}

void BallerinaPickupView::EnableScrollPickup() {
    // Gone when an earlier play collected it.
    if (Touchable* scroll = scrollPickup.Get()) scroll->Enable(true);
}

void BallerinaPickupView::CheckComplete() {
    if (rotators.empty()) return;
    // An unset gear counts as not ready, and so does a gear at stop 0: stops 2, 1, 0 keep the lock
    // shut, while 2, 1, 3 open it.
    for (const auto& entry : rotators)
        if (const Rotator* gear = entry.Get(); !gear || gear->snapPosition == 0) return;
    OnPuzzleComplete();
}

void BallerinaPickupView::OnPuzzleComplete() {
    if (isComplete) return;
    OnComplete();
    Level* l = level.Get();
    for (const auto& entry : rotators)
        if (Rotator* gear = entry.Get()) {
            gear->Enable(false);
            // A switched-off gear sends no more events, so a hint showing on it would never
            // give way to the figurine now free.
            if (l) l->DeactivateHint(gear);
        }
    if (Touchable* pickup = ballerinaPickup.Get()) pickup->Enable(true);
}

void BallerinaPickupView::SkipPuzzle() {
    Puzzle::SkipPuzzle();
    if (!skipped) return;  // the skip was refused
    // Angles are paired with gears by index, and the shorter of the two lists sets the bound.
    for (size_t i = 0; i < rotators.size() && i < skipAngles.size(); ++i)
        if (Rotator* gear = rotators[i].Get()) gear->targetAngle = static_cast<float>(skipAngles[i]);
    OnPuzzleComplete();
}

// ---- registration ------------------------------------------------------------------------

void RegisterBallerinaPickupView() {
    engine::ComponentRegistry::Instance()
        .Register<BallerinaPickupView>("BallerinaPickupView")
        .Inherit("Puzzle")
        .Field("ballerinaPickup", &BallerinaPickupView::ballerinaPickup)
        .Field("hookTarget", &BallerinaPickupView::hookTarget)
        .Field("scrollPickup", &BallerinaPickupView::scrollPickup)
        .Field("rotators", &BallerinaPickupView::rotators);
}

}  // namespace game

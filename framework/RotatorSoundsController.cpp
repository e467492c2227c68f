/*
 * Adds up how far the attached rotator's currentAngle moves from call to call and asks SoundEngine
 * for a click once the sum passes one sector's width. OnUpdate feeds accumulatedAngle, and
 * OnSectorChange decides whether the click may sound. OnRotStop clears the sum, so the next drag
 * counts from zero. The stop and snap sounds depend on the rotator's moved flag, which must still
 * be set when they are called; the wobble sound has no such condition. After a click,
 * limitInterval can hold canPlaySectorSound down until the scheduler calls ResetInterval.
 */
#include "framework/RotatorSoundsController.h"

#include <cmath>

#include "core/SoundEngine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/FrameworkRegistrations.h"
#include "framework/Rotator.h"

namespace game {

void RotatorSoundsController::Start() { rotator = engine::Ref<Rotator>(GetComponent<Rotator>()); }

// The rotator usually calls before this companion has started (its view initialises it
// first), so it is looked up on demand as well.
Rotator* RotatorSoundsController::AttachedRotator() const {
    if (Rotator* r = rotator.Get()) return r;
    return GetComponent<Rotator>();
}

bool RotatorSoundsController::SoundIsPlaying(const std::string& name) {
    return SoundEngine::SoundIsPlaying(name);
}

void RotatorSoundsController::OnUpdate() {
    if (sectorCount <= 0) return;
    const Rotator* r = AttachedRotator();
    if (!r) return;
    // The difference is signed, so turning back cancels earlier travel: 30 degrees one way and 20
    // back leave 10 in the sum.
    lastDifference = previousAngle - r->currentAngle;
    accumulatedAngle += lastDifference;
    previousAngle = r->currentAngle;
    // Whole degrees per sector, as authored counts expect (7 sectors: 51 degrees).
    const int sector = 360 / sectorCount;
    // The test is strict: with 7 sectors a sum of 51 stays silent and 52 clicks. The sum then
    // restarts at zero without keeping the remainder, so a jump of 120 degrees in one call gives a
    // single click.
    if (std::fabs(accumulatedAngle) > static_cast<float>(sector)) {
        accumulatedAngle = 0.0f;
        OnSectorChange();
    }
}

void RotatorSoundsController::OnSectorChange() {
    // A click refused here or by the next check is dropped, not queued, because OnUpdate has
    // already cleared the sum.
    if (SoundIsPlaying(sectorSound) && !allowSectorOverlap) return;
    if (!canPlaySectorSound) return;
    SoundEngine::PlaySound(sectorSound, sectorSoundVolume, sectorSoundDelay, sectorSoundVariation);
    if (limitInterval != 0.0f) {
        canPlaySectorSound = false;
        if (engine::World* world = engine::World::Current())
            world->scheduler.Invoke(*this, "ResetInterval", limitInterval, [this] { ResetInterval(); });
    }
}

void RotatorSoundsController::ResetInterval() { canPlaySectorSound = true; }

void RotatorSoundsController::OnRotStop() {
    const Rotator* r = AttachedRotator();
    if (r && r->moved) SoundEngine::PlaySound(stopSound, stopSoundVolume, stopSoundDelay, stopSoundVariation);
    accumulatedAngle = 0.0f;
}

void RotatorSoundsController::OnRotSnap() {
    const Rotator* r = AttachedRotator();
    if (r && r->moved) SoundEngine::PlaySound(snapSound, snapSoundVolume, snapSoundDelay, snapSoundVariation);
}

void RotatorSoundsController::OnRotReact() {
    SoundEngine::PlaySound(reactSound, reactSoundVolume, reactSoundDelay, reactSoundVariation);
}

// ---- registration ------------------------------------------------------------------------

void RegisterRotatorSoundsController() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();

    // The strings are separate from the C++ names, so renaming a member leaves its registered name
    // as it was.
    registry.Register<RotatorSoundsController>("RotatorSoundsController")
        .Field("sectorSound", &RotatorSoundsController::sectorSound)
        .Field("sectorSoundVariation", &RotatorSoundsController::sectorSoundVariation)
        .Field("sectorSoundVolume", &RotatorSoundsController::sectorSoundVolume)
        .Field("sectorSoundDelay", &RotatorSoundsController::sectorSoundDelay)
        .Field("sectorCount", &RotatorSoundsController::sectorCount)
        .Field("allowSectorOverlap", &RotatorSoundsController::allowSectorOverlap)
        .Field("limitInterval", &RotatorSoundsController::limitInterval)
        .Field("stopSound", &RotatorSoundsController::stopSound)
        .Field("stopSoundVariation", &RotatorSoundsController::stopSoundVariation)
        .Field("stopSoundVolume", &RotatorSoundsController::stopSoundVolume)
        .Field("stopSoundDelay", &RotatorSoundsController::stopSoundDelay)
        .Field("snapSound", &RotatorSoundsController::snapSound)
        .Field("snapSoundVariation", &RotatorSoundsController::snapSoundVariation)
        .Field("snapSoundVolume", &RotatorSoundsController::snapSoundVolume)
        .Field("snapSoundDelay", &RotatorSoundsController::snapSoundDelay)
        .Field("reactSound", &RotatorSoundsController::reactSound)
        .Field("reactSoundVariation", &RotatorSoundsController::reactSoundVariation)
        .Field("reactSoundVolume", &RotatorSoundsController::reactSoundVolume)
        .Field("reactSoundDelay", &RotatorSoundsController::reactSoundDelay)
        .Operation("ResetInterval", &RotatorSoundsController::ResetInterval);
}

}  // namespace game
